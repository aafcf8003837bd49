/*
 * Packs bytes in groups of eight, each as a tag byte whose bits mark the non-zero bytes, followed
 * by those bytes alone. A group without zeros opens a run instead: the tag 0xFF, a count byte, and
 * then whole groups copied as they are. Pack produces this form in one pass; UnpackedSize and
 * Unpack walk it with the same Take helpers, which throw when the input ends too early.
 */
#include "net/codec/ZeroPacking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "base/Error.h"

namespace felt::ZeroPacking {
namespace {

constexpr size_t kGroupSize = 8;
constexpr uint8_t kRunTag = 0xFF;
// The count byte holds the number of groups less one, so 255 stands for 256.
constexpr size_t kMaxRunGroups = 256;
constexpr size_t kMaxRunSize = kMaxRunGroups * kGroupSize;
constexpr size_t kRunHeadSize = 2;
constexpr int kNonZerosToJoinRun = 6;

using Group = std::array<char, kGroupSize>;

// Needs an offset inside `bytes`. A short last group keeps the zeros it was initialised with.
Group GroupAt(std::string_view bytes, size_t offset) {
    Group group{};
    if (bytes.size() - offset >= kGroupSize) {
        std::copy_n(bytes.data() + offset, kGroupSize, group.data());
    } else {
        bytes.copy(group.data(), kGroupSize, offset);
    }
    return group;
}

// Bit i is set when byte i is not zero: 05 00 00 07 00 00 00 00 has the tag 0x09 and packs to 09
// 05 07.
uint8_t TagOf(const Group& group) {
    unsigned tag = 0;
    for (size_t i = 0; i < kGroupSize; ++i) tag |= unsigned(group[i] != 0) << i;
    return static_cast<uint8_t>(tag);
}

// Writes every byte but steps over the non-zero ones only, which spares a branch that cannot be predicted.
char* WriteTagged(const Group& group, uint8_t tag, char* out) {
    *out++ = static_cast<char>(tag);
    for (const char byte : group) {
        *out = byte;
        out += byte != 0;
    }
    return out;
}

// A run adds two bytes, but a full group that ends it early has at most five non-zero bytes and so
// saves at least two. That leaves two for each 2048 bytes of input, and two more for a padded last
// group: 15 non-zero bytes pack to 18, and the bound is 19.
size_t MaxPackedSize(size_t size) {
    const size_t runs = (size + kMaxRunSize - 1) / kMaxRunSize;
    return size + kRunHeadSize * (runs + 1);
}

std::string_view Take(std::string_view& packed, size_t count) {
    if (packed.size() < count) throw Error("invalid unpack stream.");
    const std::string_view taken = packed.substr(0, count);
    packed.remove_prefix(count);
    return taken;
}

uint8_t TakeByte(std::string_view& packed) {
    return static_cast<uint8_t>(Take(packed, 1)[0]);
}

}  // namespace

std::string Pack(std::string_view bytes) {
    const size_t groups = (bytes.size() + kGroupSize - 1) / kGroupSize;
    // Ten bytes a group is the most that any group needs, and leaves room for the zero bytes that
    // WriteTagged writes but does not keep.
    std::string packed(groups * (kRunHeadSize + kGroupSize), '\0');
    char* out = packed.data();
    char* runCount = nullptr;
    size_t runGroups = 0;

    for (size_t offset = 0; offset < bytes.size(); offset += kGroupSize) {
        const Group group = GroupAt(bytes, offset);
        const uint8_t tag = TagOf(group);
        // Only a group without zeros opens a run, since 0xFF is the run's tag. An open run also
        // takes groups with one or two zeros, stored whole.
        if (runGroups == 0 ? tag != kRunTag : std::popcount(tag) < kNonZerosToJoinRun) {
            out = WriteTagged(group, tag, out);
            runGroups = 0;
            continue;
        }
        if (runGroups == 0) {
            *out++ = static_cast<char>(kRunTag);
            runCount = out++;
        }
        *runCount = static_cast<char>(runGroups);
        out = std::copy(group.begin(), group.end(), out);
        // After 256 groups this returns to 0, so the next group cannot join and a full one opens a
        // new run.
        runGroups = (runGroups + 1) % kMaxRunGroups;
    }

    packed.resize(out - packed.data());
    if (packed.size() > MaxPackedSize(bytes.size())) {
        throw Error("packing error, return size={}", packed.size());
    }
    return packed;
}

size_t UnpackedSize(std::string_view packed) {
    size_t size = 0;
    while (!packed.empty()) {
        const unsigned tag = TakeByte(packed);
        // The addition is done in int, so a count byte of 255 gives 256 and not 0.
        const size_t groups = tag == kRunTag ? TakeByte(packed) + 1 : 1;
        Take(packed, tag == kRunTag ? groups * kGroupSize : std::popcount(tag));
        size += groups * kGroupSize;
    }
    return size;
}

std::string Unpack(std::string_view packed, size_t limit) {
    // A byte unpacks to eight at most, so only input that could pass the limit is measured first; the size is
    // known before a byte is spent on it.
    std::string bytes;
    if (packed.size() > limit / kGroupSize) {
        const size_t size = UnpackedSize(packed);
        if (size > limit) {
            throw Error("a payload that unpacks to {} bytes is above the limit of {}", size, limit);
        }
        bytes.reserve(size);
    } else {
        // Just a first guess; the string grows when the data unpacks to more.
        bytes.reserve(packed.size() * 2);
    }
    while (!packed.empty()) {
        unsigned tag = TakeByte(packed);
        if (tag == kRunTag) {
            const size_t groups = TakeByte(packed) + 1;
            bytes += Take(packed, groups * kGroupSize);
            continue;
        }
        Group group{};
        // The lowest set bit gives the next byte's place and is then cleared: tag 0x09 fills
        // places 0 and 3. A zero tag takes no bytes and yields eight zeros.
        for (const char byte : Take(packed, std::popcount(tag))) {
            group[std::countr_zero(tag)] = byte;
            tag &= tag - 1;
        }
        bytes.append(group.data(), kGroupSize);
    }
    return bytes;
}

}  // namespace felt::ZeroPacking
