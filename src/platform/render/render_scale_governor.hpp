#pragma once
// Keeps frames within their time budget by the size the 3D scene is drawn at: a run of frames
// over budget draws the scene a step smaller (then stretched to the picture), a long run with
// room to spare a step larger again, never below a floor at which the city still reads. The
// band between the two thresholds changes nothing, so the scale does not swing back and forth.

namespace platform {

struct RenderScaleSettings {
  /// Seconds a frame may take.
  float budget = 1.0f / 60.0f;
  /// The smallest scale (a share of the picture's width and height).
  float floor = 0.5f;
  /// How much one change moves the scale.
  float step = 0.1f;
  /// Frames over budget in a row before the scale drops.
  int slowFrames = 8;
  /// Frames under `roomShare` of the budget in a row before the scale rises.
  int fastFrames = 90;
  /// Share of the budget a frame must stay under to count as having room.
  float roomShare = 0.6f;
};

class RenderScaleGovernor {
 public:
  /// A governor at full scale.
  explicit RenderScaleGovernor(RenderScaleSettings settings = {}) : m_settings(settings) {}

  /// Takes the seconds one frame's work took; returns the scale for the next frame.
  float OnFrame(float seconds);
  /// The scale to draw at, from the floor to 1.
  [[nodiscard]] float GetScale() const { return m_scale; }
  /// Back to full scale, the runs forgotten.
  void Reset();

 private:
  RenderScaleSettings m_settings;
  float m_scale = 1.0f;
  int m_slow = 0;
  int m_fast = 0;
};

}  // namespace platform
