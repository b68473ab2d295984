/*
 * Fades in and grows a label, working out each frame from the clock and the look noted at the
 * start, so no rounding builds up.
 */
#include "content/ui/ease_in.hpp"

#include <algorithm>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/text.hpp"

namespace content::ui {

void EaseIn::OnStart() {
  m_start = GetWorld().GetClock().GetTime();
  const platform::Text& label = *GetGameObject().GetComponent<platform::Text>();
  m_color = label.GetColor();
  m_fontSize = label.GetFontSize();
  // Applies the first step at once, after the full look is noted; noting it later would record the
  // faded one.
  OnUpdate();
}

void EaseIn::OnUpdate() {
  const double gone = GetWorld().GetClock().GetTime() - m_start - m_timing.delay;
  const auto t = static_cast<float>(std::clamp(m_timing.seconds > 0.0 ? gone / m_timing.seconds : (gone >= 0.0 ? 1.0 : 0.0), 0.0, 1.0));
  // Cubic ease-out: most of the way in the first moments, the last of it slowly.
  m_shown = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  platform::Text& label = *GetGameObject().GetComponent<platform::Text>();
  label.SetColor({platform::Vec3(m_color), m_color.a * m_shown});
  // Halfway through, m_shown is 0.875, so from 0.85 the size is about 0.98 of full.
  label.SetFontSize(m_fontSize * (m_timing.fromScale + (1.0f - m_timing.fromScale) * m_shown));
}

}  // namespace content::ui
