/*
 * Builds the script-side math types: vectors, a quaternion, a color and a rectangle. Two templates
 * layer the shared operations: BindArithmetic supplies operators and Lerp, BindVector adds vector
 * functions on top, and BindMath then chains what belongs to one type. Operators are registered
 * under Lua's metamethod names, so script expressions such as a + b reach the C++ lambdas.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/Math.h"
#include "script/binding/Class.h"

namespace felt::script {
namespace {

// Returns the class binder so callers can go on chaining. T needs +, - and multiplication by a
// float on its right.
template <class T>
Class<T> BindArithmetic(ScriptState& vm, const char* name) {
    // Lua passes operands in written order, so v * 2 and 2 * v need separate __mul entries, one
    // taking the value first and one the number. Lerp clamps t to 0..1: from 2 to 10, t = 0.25
    // gives 4, while t = 1.5 gives 10 rather than overshooting.
    return Class<T>(vm, name)
        .Method("__add", [](T a, T b) { return a + b; })
        .Method("__sub", [](T a, T b) { return a - b; })
        .Method("__mul", [](T a, float factor) { return a * factor; })
        .Function("__mul", [](float factor, T a) { return a * factor; })
        .Function("Lerp", [](T from, T to, float t) { return from + (to - from) * glm::clamp(t, 0.f, 1.f); });
}

// Covers what two- and three-component vectors share; z and Cross are added by the caller for
// Vector3.
template <class Vec>
Class<Vec> BindVector(ScriptState& vm, const char* name) {
    // The length test in normalized keeps a zero vector from being divided by zero: (3, 4) becomes
    // (0.6, 0.8), while (0, 0) is returned unchanged.
    return BindArithmetic<Vec>(vm, name)
        .Field("x", &Vec::x)
        .Field("y", &Vec::y)
        .Constant("zero", Vec(0))
        .Constant("one", Vec(1))
        .Method("__div", [](Vec a, float divisor) { return a / divisor; })
        // Lua hands this operator its operand twice.
        .Method("__unm", [](Vec a, Vec) { return -a; })
        .Property("magnitude", [](Vec a) { return glm::length(a); })
        .Property("normalized", [](Vec a) { return glm::length(a) > 0 ? glm::normalize(a) : a; })
        .Function("Distance", [](Vec a, Vec b) { return glm::distance(a, b); })
        .Function("Dot", [](Vec a, Vec b) { return glm::dot(a, b); });
}

void BindQuaternion(ScriptState& vm) {
    // The C++ constructor takes w first, whereas the script's New takes it last, so New(0, 0, 0,
    // 1) yields Quat(1, 0, 0, 0), the identity. The two __mul overloads differ in their right
    // operand: a quaternion composes rotations, a Vec3 is rotated.
    Class<Quat>(vm, "Quaternion")
        .Field("x", &Quat::x)
        .Field("y", &Quat::y)
        .Field("z", &Quat::z)
        .Field("w", &Quat::w)
        .Constant("identity", Quat(1, 0, 0, 0))
        .Function("New", [](float x, float y, float z, float w) { return Quat(w, x, y, z); })
        .Function("Euler",
                  [](float x, float y, float z) {
                      // Angles are in degrees. The rightmost factor acts on a point first, so the
                      // turn is about z, then x, then y. Euler(90, 90, 0) takes (0, 0, 1) to (0,
                      // -1, 0); swapping the x and y factors would give (1, 0, 0).
                      return glm::angleAxis(glm::radians(y), Vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(x), Vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
                  })
        .Method("__mul", [](Quat a, Quat b) { return a * b; })
        .Method("__mul", [](Quat rotation, Vec3 point) { return rotation * point; });
}

}  // namespace

void BindMath(ScriptState& vm) {
    // Omitted trailing components become 0, so Vector2.New(3) gives (3, 0).
    BindVector<Vec2>(vm, "Vector2")
        .Function(
            "New", [](float x, float y) { return Vec2(x, y); }, Defaults(0, 0));

    BindVector<Vec3>(vm, "Vector3")
        .Field("z", &Vec3::z)
        .Function("Cross", [](Vec3 a, Vec3 b) { return glm::cross(a, b); })
        .Function(
            "New", [](float x, float y, float z) { return Vec3(x, y, z); }, Defaults(0, 0, 0));

    BindQuaternion(vm);

    // Uses the arithmetic layer directly, since length, Dot and the other vector functions are not
    // wanted on a color. Alpha takes part in the operators and in Lerp like the other channels.
    BindArithmetic<Color>(vm, "Color")
        .Constructors<Color(float, float, float), Color(float, float, float, float)>()
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Constant("white", Color{1, 1, 1, 1})
        .Constant("black", Color{0, 0, 0, 1})
        .Constant("clear", Color{0, 0, 0, 0});

    Class<Rect>(vm, "Rect")
        .Constructors<Rect(float, float, float, float)>()
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Method("Contains", [](Rect rect, Vec2 point) { return rect.Contains(point); });
}

}  // namespace felt::script
