// Walking JPEG markers and splicing segments.
#include "jpegedits.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;

unsigned Byte(const std::string& jpeg, std::size_t at)
{
    // at() throws std::out_of_range when the file ends too early. Without the cast, a signed char
    // 0xFF would widen to a huge number and never equal kMarker.
    return static_cast<unsigned char>(jpeg.at(at));
}

// The length field is big-endian and counts its own two bytes but not the marker's, so the next
// segment starts at marker + 2 + length: length bytes 00 11 give 17, and the next marker is 19
// bytes on.
std::size_t SegmentLength(const std::string& jpeg, std::size_t marker)
{
    return Byte(jpeg, marker + 2) << 8 | Byte(jpeg, marker + 3);
}

bool IsRestartMarker(unsigned code)
{
    return code >= 0xD0 && code <= 0xD7;
}

bool IsFrameMarker(unsigned code)
{
    // C4, C8 and CC lie inside the frame range but stand for Huffman tables, a reserved code and
    // arithmetic conditioning.
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// The next marker after the entropy-coded data that starts at position; stuffed zero bytes and
// restart markers belong to the data.
std::size_t EndOfCodedData(const std::string& jpeg, std::size_t position)
{
    while (position + 1 < jpeg.size()) {
        if (Byte(jpeg, position) == kMarker) {
            const unsigned next = Byte(jpeg, position + 1);
            if (next != 0 && !IsRestartMarker(next))
                return position;
        }
        ++position;
    }
    // No marker follows, so the data runs to the end of the file.
    return jpeg.size();
}

std::size_t EndOfImage(const std::string& jpeg);

// The middle of the first scan's coded data.
std::size_t HalfWayThroughTheData(const std::string& jpeg)
{
    // The file must contain a scan, since front() needs a non-empty list.
    const std::size_t scan = ScanStarts(jpeg).front();
    const std::size_t data = scan + 2 + SegmentLength(jpeg, scan);
    return data + (EndOfCodedData(jpeg, data) - data) / 2;
}

std::size_t EndOfImage(const std::string& jpeg)
{
    const std::vector<std::size_t> scans = ScanStarts(jpeg);
    if (scans.empty())
        throw std::invalid_argument("no scan in the JPEG data");
    return EndOfCodedData(jpeg, scans.back() + 2 + SegmentLength(jpeg, scans.back()));
}

// The position of the frame header's marker.
std::size_t FrameHeader(const std::string& jpeg)
{
    // The walk starts behind the two-byte start-of-image marker. The margin of nine keeps the size
    // fields, which reach offset 8, inside the file for WithDeclaredSize to overwrite.
    for (std::size_t position = 2; position + 9 < jpeg.size();
         position += 2 + SegmentLength(jpeg, position)) {
        if (IsFrameMarker(Byte(jpeg, position + 1)))
            return position;
    }
    throw std::invalid_argument("no frame header in the JPEG data");
}

// Positions of the second bytes of the restart markers in the first scan's coded data.
std::vector<std::size_t> RestartMarkers(const std::string& jpeg)
{
    const std::size_t scan = ScanStarts(jpeg).front();
    const std::size_t data = scan + 2 + SegmentLength(jpeg, scan);
    const std::size_t end = EndOfCodedData(jpeg, data);
    std::vector<std::size_t> markers;
    for (std::size_t at = data; at + 1 < end; ++at) {
        if (Byte(jpeg, at) == kMarker && IsRestartMarker(Byte(jpeg, at + 1)))
            markers.push_back(at + 1);
    }
    // WithRestartMarkersSwapped uses the first two entries unchecked, so a shorter list must not
    // leave this function.
    if (markers.size() < 2)
        throw std::invalid_argument("fewer than two restart markers in the JPEG data");
    return markers;
}

} // namespace

std::vector<std::size_t> ScanStarts(const std::string& jpeg)
{
    std::vector<std::size_t> scans;
    std::size_t position = 2; // after the start-of-image marker
    // The bound keeps the two length bytes readable. Where no marker stands, the walk ends and the
    // scans found so far are returned.
    while (position + 3 < jpeg.size() && Byte(jpeg, position) == kMarker) {
        const unsigned code = Byte(jpeg, position + 1);
        if (code == kEndOfImage)
            break;
        const std::size_t next = position + 2 + SegmentLength(jpeg, position);
        if (code == kStartOfScan) {
            scans.push_back(position);
            // Coded data has no length field, so its end has to be searched for; in a progressive
            // file the next marker may open a table or another scan.
            position = EndOfCodedData(jpeg, next);
        } else {
            position = next;
        }
    }
    return scans;
}

std::string WithDeclaredSize(std::string jpeg, int width, int height)
{
    const std::size_t frame = FrameHeader(jpeg);
    // From the marker on, the frame header holds length at 2, precision at 4, height at 5 and
    // width at 7, high byte first: a height of 4051 is 0x0FD3 and is written as 0F D3.
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
    return jpeg;
}

std::string WithSamplePrecision(std::string jpeg, int bits)
{
    jpeg[FrameHeader(jpeg) + 4] = static_cast<char>(bits);
    return jpeg;
}

std::string CutAfterFrameHeader(const std::string& jpeg)
{
    const std::size_t frame = FrameHeader(jpeg);
    return jpeg.substr(0, frame + 2 + SegmentLength(jpeg, frame));
}

std::string WithWrongRestartNumber(std::string jpeg)
{
    jpeg[RestartMarkers(jpeg)[0]] = static_cast<char>(0xD5);
    return jpeg;
}

std::string WithRestartMarkersSwapped(std::string jpeg)
{
    const std::vector<std::size_t> markers = RestartMarkers(jpeg);
    std::swap(jpeg[markers[0]], jpeg[markers[1]]);
    return jpeg;
}

std::string WithScanCount(const std::string& jpeg, std::size_t scans)
{
    const std::vector<std::size_t> starts = ScanStarts(jpeg);
    // EndOfImage throws when there is no scan, so it has to run before starts.back() is used
    // below.
    const std::size_t end = EndOfImage(jpeg);
    const std::string lastScan = jpeg.substr(starts.back(), end - starts.back());
    std::string result = jpeg.substr(0, end);
    // Copies go in before the end marker: 6 scans raised to 101 take 95 copies, and a file that
    // already has enough comes back unchanged.
    for (std::size_t count = starts.size(); count < scans; ++count)
        result += lastScan;
    return result + jpeg.substr(end);
}

std::string WithComments(const std::string& jpeg, std::size_t bytes)
{
    // The length field has 16 bits, so longer comments are spread over several segments.
    constexpr std::size_t kLongestSegment = 0xFFFF;
    std::string comments;
    while (bytes > 0) {
        const std::size_t length = std::min(bytes, kLongestSegment);
        comments += "\xFF\xFE";
        comments += static_cast<char>(length >> 8);
        comments += static_cast<char>(length);
        // The length includes its own two bytes, which leaves length - 2 for the filler.
        comments.append(length - 2, 'c');
        bytes -= std::min(bytes, length + 2);
    }
    return jpeg.substr(0, 2) + comments + jpeg.substr(2);
}

std::string CutHalfWay(const std::string& jpeg)
{
    return jpeg.substr(0, HalfWayThroughTheData(jpeg));
}

std::string WithUnexpectedScanHalfWay(const std::string& jpeg)
{
    const std::size_t scan = ScanStarts(jpeg).front();
    const std::string scanHeader = jpeg.substr(scan, 2 + SegmentLength(jpeg, scan));
    // Only the scan header is added. In a single-scan file EndOfImage is the position of the end
    // marker, so no coded data follows that header.
    return CutHalfWay(jpeg) + scanHeader + jpeg.substr(EndOfImage(jpeg));
}
