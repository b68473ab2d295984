#include "content/ui/panel_data.hpp"

#include "content/assets.hpp"

namespace content::ui {
namespace {

template <std::size_t N>
std::array<std::string, N> Names(const FieldReader& field) {
  std::array<std::string, N> names;
  const std::vector<FieldReader> items = field.Items(N, N);
  for (std::size_t i = 0; i < N; ++i) names[i] = items[i].String();
  return names;
}

}  // namespace

PanelData ReadPanelData(const FieldReader& root) {
  PanelData data;
  const FieldReader money = root.Field("money");
  data.moneySlots = money.Field("slots").Int(1, 16);
  data.coinsPerSlot = money.Field("coinsPerSlot").Int(1, 60);
  for (const FieldReader& m : root.Field("missions").Items(4, 4)) {
    data.missions.push_back({m.Field("text").String(), m.Field("target").Float(1.0f, 1e6f), m.Field("reward").Int(0, 1000000)});
  }
  data.bigReward = root.Field("bigReward").Int(0, 1000000);
  for (const FieldReader& a : root.Field("achievements").Items(20, 20)) {
    AchievementDesign design{a.Field("icon").String(), a.Field("request").String(), {}, {}};
    float previous = 0.0f;
    for (const FieldReader& t : a.Field("tiers").Items(5, 5)) {
      // Thresholds rise: a tier's card shows the next one once it is collected.
      design.tiers.push_back(t.Float(previous + 1e-3f, 1e9f));
      previous = design.tiers.back();
    }
    for (const FieldReader& r : a.Field("rewards").Items(5, 5)) design.rewards.push_back(r.Int(0, 1000000));
    data.achievements.push_back(std::move(design));
  }
  const FieldReader settings = root.Field("settings");
  data.graphicsNames = Names<6>(settings.Field("graphicsNames"));
  const std::vector<FieldReader> ratios = settings.Field("fragmentsRatio").Items(6, 6);
  for (std::size_t i = 0; i < 6; ++i) data.fragmentsRatio[i] = ratios[i].Float(0.0f, 100.0f);
  data.musicNames = Names<2>(settings.Field("musicNames"));
  data.soundNames = Names<2>(settings.Field("soundNames"));
  data.vibrateNames = Names<2>(settings.Field("vibrateNames"));
  for (const auto* names : {&data.musicNames, &data.soundNames, &data.vibrateNames}) {
    // The label's text is the switch's state: two equal names would make it unreadable.
    if ((*names)[0] == (*names)[1]) settings.Fail("different off and on names");
  }
  const FieldReader services = root.Field("services");
  const FieldReader url = services.Field("storeUrl");
  data.storeUrl = url.String();
  if (data.storeUrl.rfind("https://", 0) != 0) url.Fail("an https link");
  data.appOpenUnit = services.Field("appOpenUnit").String();
  return data;
}

PanelData LoadPanelData() {
  PanelData data = ReadPanelData(LoadDataFile(AssetPath("panels.json")));
  data.skies = LoadSkyTable();
  return data;
}

}  // namespace content::ui
