// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Accessible.h"

#include <QObject>
#include <QWidget>

#include <map>
#include <typeinfo>

namespace bw {

QRect ScreenPixels(const QWidget* widget, const QRect& layoutRect) {
    if (widget == nullptr || layoutRect.isNull())
        return layoutRect;
    // The zoom is Qt's own scaling: a widget's places are in layout pixels,
    // which the window's pixel ratio turns into the screen's.
    const qreal ratio = widget->devicePixelRatioF();
    if (ratio == 1.0)
        return layoutRect;
    return QRect(qRound(layoutRect.x() * ratio), qRound(layoutRect.y() * ratio),
                 qRound(layoutRect.width() * ratio), qRound(layoutRect.height() * ratio));
}

QRect ScreenAccessible::rect() const {
    return ScreenPixels(widget(), QAccessibleWidget::rect());
}

namespace {

// Widgets whose kind a reader would otherwise get wrong, by widget.
std::map<const QObject*, QAccessible::Role>& Roles() {
    static std::map<const QObject*, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    const auto it = Roles().find(object);
    if (it == Roles().end())
        return nullptr;
    return new ScreenAccessible(static_cast<QWidget*>(object), it->second);
}

} // namespace

void InstallRoleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
}

std::optional<QAccessible::Role> GivenAccessibleRole(const QObject* object) {
    const auto it = Roles().find(object);
    if (it == Roles().end())
        return std::nullopt;
    return it->second;
}

void GiveAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallRoleFactory();
    const bool known = Roles().count(widget) != 0;
    Roles()[widget] = role;
    if (!known)
        QObject::connect(widget, &QObject::destroyed,
                         [widget] { Roles().erase(static_cast<const QObject*>(widget)); });
    // An interface made before (Qt makes one as a window's title is set)
    // is dropped, so the next question gets one of the kind given.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr &&
        (made->role() != role || dynamic_cast<ScreenAccessible*>(made) == nullptr))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

namespace {

void PlaceWidgetInScreenPixels(QWidget* widget, bool dialog) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    // Only Qt's generic interface: a richer one (a label's, a button's, a
    // message box's) reads more than ours would.
    if (made == nullptr || typeid(*made) != typeid(QAccessibleWidget))
        return;
    QAccessible::Role role = made->role();
    if (dialog && role == QAccessible::Client)
        role = QAccessible::Dialog;
    // Qt names a tool bar by its title; ours reads the accessible name.
    if (!widget->isWindow() && widget->accessibleName().isEmpty())
        widget->setAccessibleName(made->text(QAccessible::Name));
    GiveAccessibleRole(widget, role);
}

} // namespace

void PlaceInScreenPixels(QWidget* window, bool dialog) {
    if (window == nullptr)
        return;
    PlaceWidgetInScreenPixels(window, dialog);
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!child->isWindow())
            PlaceWidgetInScreenPixels(child, false);
}

void WithoutTellingEachWidget(const std::function<void()>& change) {
    const QAccessible::UpdateHandler before =
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    change();
    QAccessible::installUpdateHandler(before);
}

QString WithoutMnemonic(const QString& caption) {
    QString said;
    said.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QChar('&')) {
            if (i + 1 >= caption.size())
                break;
            ++i; // the marked key, or the second of "&&"
        }
        said += caption[i];
    }
    return said;
}

} // namespace bw
