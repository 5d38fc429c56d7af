// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder for one test, removed with everything in it afterwards, and
// small helpers to read and write its files as bytes.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace bw {

// Each object owns one folder and removes it when destroyed. Copying is deleted so that two
// objects never remove the same folder.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bonewick-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the writable buffer, which then holds the
        // created path. On failure it throws, so no object exists without a folder.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a test folder");
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload keeps the destructor from throwing. If removal fails, the folder
        // is left behind.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        // trunc replaces any earlier contents, and binary writes the bytes without newline
        // translation.
        out << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        // A file that is missing or unreadable reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        // Sorting fixes the order, which directory_iterator leaves unspecified.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
};

} // namespace bw
