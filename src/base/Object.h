#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace felt {

// The base of everything that a script can hold. An object lives in a shared_ptr; destroying or
// disposing it marks it dead, and its memory stays until the last holder lets go.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return mAlive; }

    // The bytes that this object keeps alive beyond its own size, such as a message's body. The script VM
    // counts them when a script first gets the object, so that letting go of large ones frees memory soon.
    virtual size_t HeldBytes() const { return 0; }

    // How many objects exist, dead ones that are still held included.
    static size_t InstanceCount();

    // Belongs to the script binding, which finds this object's script value through it.
    uint32_t scriptSlot = 0;

protected:
    Object();
    void MarkDead() { mAlive = false; }

private:
    bool mAlive = true;
};

// True for an object that is there and has been neither destroyed nor disposed.
inline bool Exists(const Object* object) {
    return object && object->IsAlive();
}

template <class T>
bool Exists(const std::shared_ptr<T>& object) {
    return Exists(object.get());
}

// The owning pointer of an object; null for null. Not for use in its constructor or destructor.
template <class T>
std::shared_ptr<T> Shared(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

template <class T>
std::weak_ptr<T> Weak(T* object) {
    return Shared(object);
}

// Gives a manager its `Instance()`, which is null before `SetInstance` and after the manager's end.
// Main thread only.
template <class T>
class SingleInstance {
public:
    static T* Instance() {
        T* instance = static_cast<T*>(sInstance);
        return Exists(instance) ? instance : nullptr;
    }

protected:
    ~SingleInstance() { ClearInstance(); }

    void SetInstance() { sInstance = this; }
    void ClearInstance() {
        if (sInstance == this) sInstance = nullptr;
    }

private:
    static inline SingleInstance* sInstance = nullptr;
};

}  // namespace felt
