// Paths and the texts that name them. The program keeps a path as text in the system's encoding,
// as the classic file functions take it: the bytes themselves on Linux, the ANSI code page on
// Windows. The file system and the toolkit take paths in their own forms.
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path PathFromSystemText(std::string_view text);
std::string SystemTextOfPath(const std::filesystem::path& path);
QString QStringOfPath(const std::filesystem::path& path);
std::filesystem::path PathOfQString(const QString& text);
