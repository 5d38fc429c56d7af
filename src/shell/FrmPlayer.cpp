#include "shell/FrmPlayer.h"
#include "core/Game.h"
#include "core/PlayerTurn.h"
#include "shell/Fonts.h"

namespace bw {

namespace {

constexpr double ToolbarHeightTwips = 525;

QLabel* MakePanel(QWidget* parent, const char* name, double left, double top, double width,
                  double height) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(SansSerif(8.25, true));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
    panel->setGeometry(PxRect(left, top, width, height));
    return panel;
}

} // namespace

FrmPlayer::FrmPlayer(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                          Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game) {
    setObjectName(QStringLiteral("FrmPlayer"));
    setWindowTitle(QStringLiteral("Bonewick"));

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    menuBar_->setNativeMenuBar(false);

    client_ = new QWidget(this);
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, QColor(0, 192, 192));
    client_->setPalette(pal);

    toolbar_ = new QToolBar(client_);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setGeometry(PxRect(0, 0, 4620, ToolbarHeightTwips));

    lblPlayerName_ = new QLabel(QStringLiteral("Player's Dominos"), client_);
    lblPlayerName_->setObjectName(QStringLiteral("LblPlayerName"));
    lblPlayerName_->setFont(SansSerif(8.25, true));
    lblPlayerName_->setAttribute(Qt::WA_TranslucentBackground);
    lblPlayerName_->setGeometry(PxRect(870, 550, 1455, 195));

    picPlayer_ = new SurfaceWidget(1.0, client_);
    picPlayer_->setObjectName(QStringLiteral("PicPlayer"));
    picPlayer_->setGeometry(PxRect(480, 790, 3630, 1050));
    picPlayer_->surface().SetBackColor(Rgb{255, 224, 192});
    picPlayer_->surface().SetDrawWidth(2);

    panels_[0] = MakePanel(client_, "LBLPlayerSelected", 15, 840, 405, 330);
    panels_[1] = MakePanel(client_, "LBLComputerSelected", 4185, 840, 405, 330);
    panels_[2] = MakePanel(client_, "LBLPlayerScore", 30, 1455, 375, 330);
    panels_[3] = MakePanel(client_, "LBLComputerScore", 4200, 1455, 375, 330);

    const int menuHeight = MenuHeight();
    menuBar_->setGeometry(0, 0, Px(4620), menuHeight);
    client_->setGeometry(0, menuHeight, Px(4620), Px(1905));
    resize(Px(4620), menuHeight + Px(1905));
    move(Px(2250), Px(4065));

    // The pointer's last place over the hand is what a click selects.
    connect(picPlayer_, &SurfaceWidget::mouseMoved, this, [this](double x, double y) {
        game_.state.HandMouseX = x;
        game_.state.HandMouseY = static_cast<float>(y);
    });
    connect(picPlayer_, &SurfaceWidget::clicked, this, [this] { PlayerHandClick(game_); });
}

int FrmPlayer::MenuHeight() const {
    return menuBar_->sizeHint().height();
}

QLabel* FrmPlayer::Panel(HandPanel panel) {
    return panels_[static_cast<int>(panel)];
}

QWidget* FrmPlayer::ClientControl(HandControl control) const {
    switch (control) {
    case HandControl::Toolbar1:
        return toolbar_;
    case HandControl::LblPlayerName:
        return lblPlayerName_;
    case HandControl::PicPlayer:
        return picPlayer_;
    case HandControl::LBLPlayerSelected:
        return panels_[0];
    case HandControl::LBLComputerSelected:
        return panels_[1];
    case HandControl::LBLPlayerScore:
        return panels_[2];
    case HandControl::LBLComputerScore:
        return panels_[3];
    case HandControl::FrmPlayer:
        break;
    }
    return nullptr;
}

QWidget* FrmPlayer::Control(HandControl control) {
    if (control == HandControl::FrmPlayer)
        return this;
    return ClientControl(control);
}

RectTwips FrmPlayer::OuterRect() const {
    const QRect frame = frameGeometry();
    return {Twips(frame.x()), Twips(frame.y()), Twips(frame.width()), Twips(frame.height())};
}

void FrmPlayer::SetOuterRect(const RectTwips& rect) {
    const QRect frame = frameGeometry();
    const int extraWidth = frame.width() - width();
    const int extraHeight = frame.height() - height();
    const int outerWidth = Px(rect.Width);
    const int outerHeight = Px(rect.Height);
    const int innerWidth = std::max(1, outerWidth - extraWidth);
    const int innerHeight = std::max(1, outerHeight - extraHeight);
    const int menuHeight = MenuHeight();
    menuBar_->setGeometry(0, 0, innerWidth, menuHeight);
    client_->setGeometry(0, menuHeight, innerWidth, std::max(1, innerHeight - menuHeight));
    setFixedSize(innerWidth, innerHeight);
    move(Px(rect.Left), Px(rect.Top));
}

double FrmPlayer::InnerWidthTwips() const {
    return Twips(width());
}

RectTwips FrmPlayer::ControlRect(HandControl control) const {
    if (control == HandControl::FrmPlayer)
        return OuterRect();
    const QRect g = ClientControl(control)->geometry();
    return {Twips(g.x()), Twips(g.y()), Twips(g.width()), Twips(g.height())};
}

void FrmPlayer::SetControlRect(HandControl control, const RectTwips& rect) {
    if (control == HandControl::FrmPlayer) {
        SetOuterRect(rect);
        return;
    }
    ClientControl(control)->setGeometry(PxRect(rect.Left, rect.Top, rect.Width, rect.Height));
}

void FrmPlayer::SetToolbarShown(bool shown) {
    toolbar_->setVisible(shown);
}

} // namespace bw
