#include "base/Object.h"

#include <atomic>

namespace felt {
namespace {

std::atomic<size_t> sInstanceCount = 0;

}  // namespace

Object::Object() {
    sInstanceCount.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    sInstanceCount.fetch_sub(1, std::memory_order_relaxed);
}

size_t Object::InstanceCount() {
    return sInstanceCount;
}

}  // namespace felt
