/*
 * Writes and reads texts and byte blocks behind their length, and frees the buffer. WriteString
 * and ReadString share a 16-bit length, WriteBytes and ReadBytes a 32-bit one, so each read has to
 * match the write that made the bytes.
 */
#include "net/codec/ByteBuffer.h"

#include <utility>

namespace felt {

template <class Length>
void ByteBuffer::WriteCounted(std::string_view bytes) {
    // Checked before anything is appended, so a throw leaves the buffer as it was.
    if (!std::in_range<Length>(bytes.size())) throw Error("{} bytes are too many to count", bytes.size());
    Bytes::AppendLittleEndian(mBytes, static_cast<Length>(bytes.size()));
    mBytes += bytes;
}

template <class Length>
std::string ByteBuffer::ReadCounted() {
    const auto length = Bytes::ReadLittleEndian<Length>(mBytes, mPosition);
    // The length has been read by now, so the subtraction cannot wrap. With 10 bytes left and a
    // 2-byte length, up to 8 may be announced.
    if (std::cmp_less(length, 0) || std::cmp_greater(length, Remaining() - sizeof(Length))) {
        throw Error("the buffer does not hold the {} bytes that it announces", length);
    }
    const size_t start = mPosition + sizeof(Length);
    mPosition = start + length;
    return mBytes.substr(start, length);
}

void ByteBuffer::WriteString(const std::string& text) {
    WriteCounted<uint16_t>(text);
}

void ByteBuffer::WriteBytes(const std::string& bytes) {
    WriteCounted<int32_t>(bytes);
}

std::string ByteBuffer::ReadString() {
    return ReadCounted<uint16_t>();
}

std::string ByteBuffer::ReadBytes() {
    return ReadCounted<int32_t>();
}

void ByteBuffer::Close() {
    // clear() could keep the capacity, which HeldBytes counts.
    std::string().swap(mBytes);
    mPosition = 0;
    MarkDead();
}

}  // namespace felt
