/*
 * Emits, moves and draws short-lived particles. Play arms the clock and the burst; each Advance
 * then ages and moves the living particles, drops the expired ones and lets RunEmission add new
 * ones through Emit. Draw only reads that state. With worldSpace on, a particle keeps the object's
 * origin, scale and turn from its birth; otherwise the object's current placement is applied when
 * drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Type.h"
#include "engine/platform/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Roster.h"

namespace zyla {
namespace {

// The share of its life over which a particle fades, when no curve says otherwise.
constexpr float kFadeOut = 0.35F;

float AnyIn(Vec2 aRange) { return Lerp(aRange.x, aRange.y, Random::Cosmetic().Value()); }
size_t AnyIndex(size_t aCount) { return Random::Cosmetic().Range(0, static_cast<int>(aCount)); }

}  // namespace

// The strings are separate from the members, so renaming a member leaves its registered name
// unchanged. Running state such as clock and owed is not registered.
void ParticleSystem::Describe(Type<ParticleSystem> aType) {
  using Self = ParticleSystem;
  Renderer::Describe(aType);
  aType.Field("playOnEnable", &Self::playOnEnable).Field("delay", &Self::delay).Field("duration", &Self::duration);
  aType.Field("loop", &Self::loop).Field("burst", &Self::burst).Field("rate", &Self::rate);
  aType.Field("maxParticles", &Self::maxParticles).Field("destroyWhenDone", &Self::destroyWhenDone);
  aType.Field("worldSpace", &Self::worldSpace).Field("sprites", &Self::sprites).Field("colors", &Self::colors);
  aType.Field("area", &Self::area).Field("radius", &Self::radius).Field("lifetime", &Self::lifetime);
  aType.Field("speed", &Self::speed).Field("direction", &Self::direction).Field("startSize", &Self::startSize);
  aType.Field("startRotation", &Self::startRotation).Field("spin", &Self::spin);
  aType.Field("alignToMotion", &Self::alignToMotion).Field("gravity", &Self::gravity).Field("drag", &Self::drag);
  aType.Field("sizeOverLife", &Self::sizeOverLife).Field("alphaOverLife", &Self::alphaOverLife);
  aType.Action("Play", &Self::Play)
      .Action("Restart", &Self::Restart)
      .Action("Stop", &Self::Stop)
      .Action("Emit", &Self::Emit);
}

void ParticleSystem::OnCreate() { Roster<ParticleSystem>::Join(this); }

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  // Both are needed for IsPlaying to turn false; Advance then returns at once, before its
  // destroyWhenDone test.
  Stop();
  Clear();
}

// The burst waits for the next advance, so that a fresh copy can first be put in its place and given its colour.
void ParticleSystem::Play() {
  emitting = true;
  burstDue = true;
  // Negative while the delay runs: RunEmission holds everything back until the clock reaches 0,
  // yet emitting is already true, so destroyWhenDone does not end the object meanwhile.
  clock = -delay;
  owed = 0;
}

void ParticleSystem::Emit(int aCount) {
  // Cut to the room left under maxParticles. The result is negative if that limit was lowered
  // below the present count, and nothing is emitted.
  aCount = std::min(aCount, maxParticles - ParticleCount());
  if (aCount <= 0) return;
  const Matrix lToWorld = worldSpace ? GetObject().LocalToWorld() : Matrix{};
  for (int i = 0; i < aCount; ++i) particles.push_back(MakeParticle(lToWorld));
}

ParticleSystem::Particle ParticleSystem::MakeParticle(const Matrix& aToWorld) const {
  const float lScale = aToWorld.xAxis.Length();
  // Turns a vector with the object but takes its scale out again. Position and velocity thus stay
  // in unscaled units, and DrawParticle multiplies by the stored scale once. A scale of 0 skips
  // the division.
  const auto lTurned = [&](Vec2 aLocal) { return lScale > 0 ? aToWorld.ApplyToVector(aLocal) / lScale : aLocal; };
  const Vec2 lHeading = Vec2{1, 0}.Rotated(AnyIn(direction));
  const Vec2 lInArea = area * Vec2{AnyIn({-0.5F, 0.5F}), AnyIn({-0.5F, 0.5F})};
  return {.origin = aToWorld.origin,
          .scale = lScale,
          .position = lTurned(lInArea + lHeading * AnyIn(radius)),
          .velocity = lTurned(lHeading * AnyIn(speed)),
          .age = 0,
          .lifetime = AnyIn(lifetime),
          .size = AnyIn(startSize),
          .rotation = AnyIn(startRotation),
          .spin = AnyIn(spin),
          .color = colors.empty() ? Color{} : colors[AnyIndex(colors.size())],
          .sprite = AnyIndex(sprites.size())};
}

void ParticleSystem::Advance(float aSeconds) {
  if (!IsPlaying()) return;
  // Moving comes before emission, so new particles are first drawn at age 0, where they were born.
  MoveParticles(aSeconds);
  if (emitting) RunEmission(aSeconds);
  if (destroyWhenDone && !IsPlaying()) GetObject().Destroy();
}

void ParticleSystem::MoveParticles(float aSeconds) {
  // Exponential decay keeps the same share of velocity over a given time however it is split into
  // steps; without drag it is 1.
  const float lKept = std::exp(-drag * aSeconds);
  for (Particle& lParticle : particles) {
    lParticle.age += aSeconds;
    lParticle.velocity = lParticle.velocity * lKept + gravity * aSeconds;
    lParticle.position += lParticle.velocity * aSeconds;
    lParticle.rotation += lParticle.spin * aSeconds;
  }
  std::erase_if(particles, [](const Particle& aParticle) { return aParticle.age >= aParticle.lifetime; });
}

void ParticleSystem::RunEmission(float aSeconds) {
  clock += aSeconds;
  if (clock < 0) return;
  if (std::exchange(burstDue, false)) Emit(burst);
  owed += rate * aSeconds;
  // Only whole particles are emitted and the fraction carries over: at a rate of 30 and steps of
  // 1/60 s, owed reaches 0.5, then 1, which emits one every second step. Those refused by
  // maxParticles are not owed later.
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);

  if (!loop) {
    // Without a rate, emission ends in the same step as the burst, whatever the duration.
    emitting = rate > 0 && clock < duration;
  } else if (clock >= duration) {
    clock = 0;
    // The next round's burst goes out with the following advance, not in this one.
    burstDue = true;
  }
}

void ParticleSystem::Draw(const Painter& aPainter) {
  // Origins of worldSpace particles already are world positions, so the object's own matrix must
  // not be applied again.
  const Painter lPainter = worldSpace ? aPainter.InWorld() : aPainter;
  // One sprite at a time, so that each makes a single draw call.
  for (size_t i = 0; i < std::max<size_t>(sprites.size(), 1); ++i) {
    for (const Particle& lParticle : particles) {
      if (lParticle.sprite == i) DrawParticle(lParticle, lPainter);
    }
  }
}

void ParticleSystem::DrawParticle(const Particle& aParticle, Painter aPainter) const {
  const float lLife = aParticle.lifetime > 0 ? aParticle.age / aParticle.lifetime : 1;
  const float lSize = aParticle.size * (sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(lLife));
  // The default fade holds full alpha until 0.65 of the life, is at 0.5 by 0.825 and reaches 0 at
  // the end.
  const float lAlpha = alphaOverLife.Keys().empty() ? Clamp01((1 - lLife) / kFadeOut) : alphaOverLife.Evaluate(lLife);
  const Color lColor = color * aParticle.color * Color{}.WithAlpha(lAlpha);
  const float lAngle = aParticle.rotation + (alignToMotion ? aParticle.velocity.Angle() : 0);
  aPainter.matrix = aPainter.matrix * Matrix::From(aParticle.origin + aParticle.position * aParticle.scale, lAngle,
                                                   {aParticle.scale, aParticle.scale});

  const Sprite* lSprite = sprites.empty() ? nullptr : sprites[aParticle.sprite].get();
  if (!lSprite) return aPainter.Fill(Rect::Around({}, {lSize, lSize}), lColor);
  // The size sets the width and the height follows the sprite's proportions: size 16 for a 64x32
  // sprite gives 16x8.
  const Vec2 lExtent = lSprite->Size() * (lSize / lSprite->Size().x);
  // Places the pivot on the particle's position, so that it turns and grows about that point.
  const Rect lRect{-(lExtent * lSprite->Pivot()), lExtent};
  // All take the same reduced copy, or their sizes would split the batch.
  const Vec2 lLargest = lSprite->Size() * (std::max(startSize.x, startSize.y) / lSprite->Size().x);
  aPainter.Draw(&aPainter.TextureOf(*lSprite, lLargest), lRect, Painter::kWholeTexture, lColor);
}

}  // namespace zyla
