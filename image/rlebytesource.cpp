// The buffered byte source of the run-length decoders.
#include "rlebytesource.h"

#include "platform/cfile.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kBufferSize = 16384;

} // namespace

RleByteSource::RleByteSource(CFile* file)
    : m_file(file)
    , m_buffer(std::make_unique<BYTE[]>(kBufferSize))
{}

// Called only once m_next has reached m_end, since the read overwrites the buffer from its start;
// if Read throws, both pointers stay equal and the source still counts as empty.
bool RleByteSource::Refill()
{
    const UINT got = m_file->Read(m_buffer.get(), kBufferSize);
    m_next = m_buffer.get();
    m_end = m_next + got;
    return got > 0;
}

std::size_t RleByteSource::Copy(BYTE* destination, std::size_t count)
{
    const std::size_t wanted = count;
    while (count > 0) {
        if (m_next == m_end && !Refill())
            break;
        // With 10 bytes buffered and 25 wanted, the first piece is 10 and the other 15 come after
        // a refill.
        const std::size_t piece = std::min(count, static_cast<std::size_t>(m_end - m_next));
        if (destination != nullptr) {
            std::memcpy(destination, m_next, piece);
            destination += piece;
        }
        m_next += piece;
        count -= piece;
    }
    return wanted - count;
}
