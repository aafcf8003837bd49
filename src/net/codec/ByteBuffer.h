#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Object.h"

namespace felt {

// The scripts' byte buffer. Writes append and reads start at the front; numbers are little-endian. A read
// past the end throws and consumes nothing.
class ByteBuffer : public Object {
public:
    explicit ByteBuffer(std::string bytes = {}) : mBytes(std::move(bytes)) {}

    void WriteByte(uint8_t value) { Bytes::AppendLittleEndian(mBytes, value); }
    void WriteShort(uint16_t value) { Bytes::AppendLittleEndian(mBytes, value); }
    void WriteInt(int32_t value) { Bytes::AppendLittleEndian(mBytes, value); }
    void WriteLong(int64_t value) { Bytes::AppendLittleEndian(mBytes, value); }
    // Behind an unsigned 16-bit length; throws on a longer text.
    void WriteString(const std::string& text);
    // Behind a signed 32-bit length.
    void WriteBytes(const std::string& bytes);

    uint8_t ReadByte() { return Read<uint8_t>(); }
    uint16_t ReadShort() { return Read<uint16_t>(); }
    int32_t ReadInt() { return Read<int32_t>(); }
    int64_t ReadLong() { return Read<int64_t>(); }
    std::string ReadString();
    std::string ReadBytes();

    // How many bytes have not been read yet.
    size_t Remaining() const { return mBytes.size() - mPosition; }

    // All the bytes, read or not.
    const std::string& ToBytes() const { return mBytes; }

    size_t HeldBytes() const override { return mBytes.capacity(); }

    // Frees the bytes; the buffer is dead from here on.
    void Close();

private:
    template <class T>
    T Read() {
        const T value = Bytes::ReadLittleEndian<T>(mBytes, mPosition);
        mPosition += sizeof(T);
        return value;
    }

    template <class Length>
    void WriteCounted(std::string_view bytes);
    template <class Length>
    std::string ReadCounted();

    std::string mBytes;
    size_t mPosition = 0;
};

}  // namespace felt
