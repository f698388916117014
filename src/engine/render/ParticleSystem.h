// Throws out short-lived sprites, in the world or under a canvas. Each Vec2 marked "range" holds the least and the
// most, and every particle draws its own value. Deactivating the object clears it.
#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"

namespace zyla {

class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem> aType);

  // Starts from the beginning, with the burst.
  void Play();
  // Those in flight live on.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  // Play again without what is still in flight from the last time.
  void Restart() {
    Clear();
    Play();
  }
  void Emit(int aCount);

  bool IsEmitting() const { return emitting; }
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Advance(float aSeconds);
  void Draw(const Painter& aPainter) override;

  bool playOnEnable = true;
  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;   // at the start of each round
  float rate = 0;  // a second
  int maxParticles = 500;
  bool destroyWhenDone = false;  // its object
  bool worldSpace = true;        // particles stay behind when the object moves

  std::vector<Asset<Sprite>> sprites;  // each particle takes one
  std::vector<Color> colors;           // likewise, times the system's colour
  Vec2 area;                           // they are born in a box of this size,
  Vec2 radius;                         // and this far out along their direction (range)
  Vec2 lifetime{1, 1};                 // range
  Vec2 speed;                          // range
  Vec2 direction{0, 360};              // range; 0 is right and 90 down
  Vec2 startSize{24, 24};              // range, of the sprite's width
  Vec2 startRotation;                  // range
  Vec2 spin;                           // range, in degrees a second
  bool alignToMotion = false;
  Vec2 gravity;
  float drag = 0;
  AnimationCurve sizeOverLife;   // from 0 to 1; constant without keys
  AnimationCurve alphaOverLife;  // without keys it fades out at the end

 private:
  struct Particle {
    Vec2 origin;  // where in the world the object was at its birth,
    float scale;  // and how large
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
    Color color;
    size_t sprite;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Particle MakeParticle(const Matrix& aToWorld) const;
  void MoveParticles(float aSeconds);
  void RunEmission(float aSeconds);
  void DrawParticle(const Particle& aParticle, Painter aPainter) const;

  std::vector<Particle> particles;
  bool emitting = false;
  bool burstDue = false;
  float clock = 0;
  float owed = 0;
};

}  // namespace zyla
