// The folder of the game's files (the roster and the daily results).
#pragma once

#include <string>

namespace bw {

// Whether a file can be made in the folder.
bool FolderWritable(const std::string& folder);

// The program's folder when the game can write there. Otherwise (an installed
// game run by an ordinary user) the folder "bonewick" in the user's data
// folder, made on first use; the first time, when it holds no roster yet, the
// roster and the daily results files of the program's folder are copied into
// it. The program's folder is kept when there is no data folder to use.
std::string ChooseGameFolder(const std::string& programFolder, const std::string& dataHome);

// The user's own folder for the game's files, "bonewick" in dataHome, made
// when missing and given the files of the program's folder the first time.
// Empty when it cannot be made or written.
std::string UserGameFolder(const std::string& programFolder, const std::string& dataHome);

} // namespace bw
