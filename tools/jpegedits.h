// Byte-level changes that turn a sound JPEG file into the hostile or damaged forms the loader
// has to survive.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Positions of the SOS markers, found by walking the segments and the entropy-coded data.
std::vector<std::size_t> ScanStarts(const std::string& jpeg);

// The frame header declares width × height instead; the coded data stays as it was.
std::string WithDeclaredSize(std::string jpeg, int width, int height);

// The last scan repeated until the file has scans of them; the decoder reads each one again.
std::string WithScanCount(const std::string& jpeg, std::size_t scans);

// The frame header declares samples of the given precision; the coded data stays as it was.
std::string WithSamplePrecision(std::string jpeg, int bits);

// The file ends right after its frame header.
std::string CutAfterFrameHeader(const std::string& jpeg);

// Restart markers in the coded data: the first one numbered 5 instead of 0, or the first two
// numbered the other way round. The file needs a restart interval and at least two markers.
std::string WithWrongRestartNumber(std::string jpeg);
std::string WithRestartMarkersSwapped(std::string jpeg);

// Comment segments of bytes bytes in all inserted after the start-of-image marker: a larger file
// with the same picture.
std::string WithComments(const std::string& jpeg, std::size_t bytes);

// The file ends half-way through the coded data of its first scan; the library warns and
// delivers the missing rows empty.
std::string CutHalfWay(const std::string& jpeg);

// A single-scan file whose coded data breaks off half-way, followed by a second scan: the decoder
// delivers every row (the missing ones empty) and then fails on the scan it did not expect.
std::string WithUnexpectedScanHalfWay(const std::string& jpeg);
