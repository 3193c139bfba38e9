#pragma once
#include <map>
#include <string>

#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite (or a solid rectangle when it has none) in the world at its object's
// position, scaled by the object's scale, around the sprite's pivot.
class SpriteRenderer : public Behaviour<SpriteRenderer>, public Drawable {
 public:
  SpriteRef sprite;
  Color color;
  bool flipX = false;
  int sortingOrder = 0;
  // Within one sorting order, lower objects draw in front of higher ones (cats walking
  // past each other). Off: submission order.
  bool sortByY = true;
  // The rectangle drawn when there is no sprite, in world units.
  Vector2 solidSize{1, 1};
  float rotationDegrees = 0;  // counter-clockwise
  // Drawn over the interface as well as the world (a blackout that must hide the windows).
  bool drawOverInterface = false;

  // A closing ring drawn over the sprite, as the material of a timer circle draws it.
  // Radius and width are fractions of the quad's half-size. When `ringArcParameter` names
  // a float parameter, that many degrees (0..360) are taken away from the ring.
  float ringRadius = 0;
  float ringWidth = 0;
  Color ringColor;
  std::string ringArcParameter;

  // Per-renderer material parameters (a copy of the object copies them too).
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }

  // The quad this renderer draws this frame, in world units.
  DrawQuad MakeQuad() const;
  void Draw(DrawList& list) const override;

 private:
  std::map<std::string, float> floats_;
};

}  // namespace engine
