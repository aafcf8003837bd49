#pragma once

#include <initializer_list>
#include <memory>

#include "base/Json.h"
#include "base/Within.h"
#include "engine/Math.h"

namespace felt::engine {

class Prefab;
class Texture;

// What a prefab says about one object or component. A missing key leaves the field as it is; a wrong
// value throws, naming the key.
class PrefabFields {
public:
    PrefabFields(const Value& fields, const Prefab& prefab) : mFields(fields), mPrefab(prefab) {}

    const Value& operator[](const char* key) const { return mFields[key]; }

    template <class T>
    void Read(const char* key, T& field) const {
        Within(key, [&] { Json::FromValue(mFields[key], field); });
    }
    void Read(const char* key, Vec3& field) const { ReadNumbers(key, {&field.x, &field.y, &field.z}); }
    void Read(const char* key, Color& field) const {
        ReadNumbers(key, {&field.r, &field.g, &field.b, &field.a});
    }

    // From a list of exactly that many numbers.
    void ReadNumbers(const char* key, std::initializer_list<float*> numbers) const;

    // The asset that the key "texture" names; null without the key.
    std::shared_ptr<Texture> GetTexture() const;

    // The content of the JSON asset that the key names.
    Value GetJson(const char* key) const;

private:
    const Value& mFields;
    const Prefab& mPrefab;
};

}  // namespace felt::engine
