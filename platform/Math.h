/*
 * Plain value types for points, colours and rectangles, worked on component by component.
 * Operators return new values and leave their operands alone. Colour sums, differences and
 * products include alpha and are not limited to 0..1.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can stand where a Vector3 is expected; it lands at z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
  // Moves `current` toward `target` by at most `maxStep`, landing exactly on it when closer.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    Vector3 d = target - current;
    float dist = d.Length();
    // The zero test matters when maxStep is negative and the points coincide: the first test fails
    // then, and the division below would be by zero. From (0,0,0) to (3,4,0) with a step of 1,
    // dist is 5, the factor 0.2 and the result (0.6, 0.8, 0).
    if (dist <= maxStep || dist == 0.0f) return target;
    return current + d * (maxStep / dist);
  }
};

// RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Equality within the engine's colour tolerance: squared distance below 1e-5 squared.
  bool ApproximatelyEquals(Color o) const {
    Color d = *this - o;
    // Compares squares, which saves the root. One channel off by 0.000001 gives 1e-12 and passes;
    // one off by 0.001 gives 1e-6 and fails.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f;
  }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// A NaN fails both tests and comes back unchanged.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace engine
