// The traps' designer data as the game reads it: every value of the shipped traps.json reaches
// its trap, a bad value of each kind stops the start-up with one line naming file, trap, field
// and expectation, and each trap takes the slot that shop.json gives its name.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "content/assets.hpp"
#include "content/models/monster_models.hpp"
#include "content/scenes/effects.hpp"
#include "content/scenes/trap_builders.hpp"
#include "content/shop_settings.hpp"
#include "content/trap_tuning.hpp"
#include "monsters/monster04.hpp"
#include "monsters/monster05.hpp"
#include "monsters/ufo.hpp"
#include "platform/core/world.hpp"
#include "monsters/monster01.hpp"
#include "monsters/monster02.hpp"
#include "monsters/monster03.hpp"
#include "traps/drop_bombs.hpp"
#include "traps/drop_cluster_bomb.hpp"
#include "traps/attached_bomb.hpp"
#include "traps/attached_cluster_bomb.hpp"
#include "traps/black_hole.hpp"
#include "traps/black_hole_control.hpp"
#include "traps/black_hole_duo.hpp"
#include "traps/fire_bomb.hpp"
#include "traps/earth_quake.hpp"
#include "traps/lightning_control.hpp"
#include "traps/meteors_control.hpp"
#include "traps/meteors_rain.hpp"
#include "traps/nuclear_bomb.hpp"
#include "traps/plane_crash.hpp"
#include "traps/laze_control.hpp"
#include "traps/plane_trap.hpp"
#include "traps/rocket_control.hpp"
#include "traps/snow_storm.hpp"
#include "traps/storm_control.hpp"
#include "traps/tornado_control.hpp"

namespace traps {
namespace {

using nlohmann::json;

// Parses the data file as it ships. A missing or malformed file makes the parser throw, which
// fails the calling test instead of handing it empty data.
json ShippedFile(const char* name) {
  std::ifstream file(content::AssetPath(name));
  return json::parse(file);
}

/// `file` with the value at `pointer` replaced by `value`, or removed when there is none.
std::string Edited(json file, const char* pointer, const std::optional<json>& value) {
  // The document is taken by value, so an edit stays in this copy and the next case starts from
  // unchanged data.
  const json::json_pointer at(pointer);
  if (value) {
    // Indexing with a pointer creates an object member that is not there yet. The cases for
    // unknown names rely on this: "/NuclearBomb/Radius" adds a field and "/Nuke" adds a whole
    // record.
    file[at] = *value;
  } else {
    // Erases by key from the enclosing object: "/NuclearBomb/HitDistance" removes HitDistance from
    // the NuclearBomb record, and "/NuclearBomb" removes the record from the root. The key is a
    // string, so this works for object members but not for array elements.
    file[at.parent_pointer()].erase(at.back());
  }
  // Handing back text sends the edited data through the same parsing as a file.
  return file.dump();
}

/// A game world with the effect templates, into which the traps are built.
struct BuildWorld {
  // Owns the scene the traps are built into, so it has to outlive any use of the traps' `ins`
  // pointers in a test. The effect templates are registered on construction because the build
  // looks up paths such as NuclearBomb.FX among them and refuses an unknown one.
  platform::World world;
  BuildWorld() { content::RegisterEffects(world.GetResources()); }

  /// Builds the traps from the traps and shop data given as text, as the game scene does.
  void Build(const std::string& trapsText, const content::ShopSettings& shop = content::LoadShopSettings(),
             std::span<const content::TrapBuild> builds = content::TrapBuilds()) {
    // The name given here becomes the prefix of error messages. The 52 is the number of sounds the
    // audio fields may index, so 51 is the highest index accepted and the case with DropAudio 52
    // is refused.
    const content::TrapTuningFile tuning(content::ParseDataFile(trapsText, "traps.json"), 52);
    // Names are checked before anything is built, so an error thrown here leaves the scene without
    // traps.
    tuning.CheckNames();
    content::BuildTraps(world.GetActiveScene(), shop, tuning, builds);
  }
  /// The message the build stops with, or empty when it goes through.
  std::string BuildError(const std::string& trapsText, const content::ShopSettings& shop = content::LoadShopSettings(),
                         std::span<const content::TrapBuild> builds = content::TrapBuilds()) {
    // Only data errors are turned into text. Another kind of exception passes through and fails
    // the test, so it can't be mistaken for a message about bad data.
    try {
      Build(trapsText, shop, builds);
    } catch (const content::DataError& error) {
      return error.what();
    }
    return "";
  }
};

// Tuned values are compared with the file rather than with literals, so a designer can retune the
// traps without touching this test. Slot numbers are literals: moving a trap in shop.json means
// changing its _Type and _ID here. Each trap is reached through its static `ins`, which the build
// must have set, as it is dereferenced without a check.
TEST(TrapTuningTest, TheShippedValuesReachTheirTrapsOnTheSlotsTheirNamesHave) {
  BuildWorld w;
  w.Build(ShippedFile("traps.json").dump());
  // Read a second time as the expected side, apart from the text that went through the build.
  const json file = ShippedFile("traps.json");
  const NuclearBomb& bomb = *NuclearBomb::ins;
  EXPECT_EQ(bomb._FirstRadius, file["NuclearBomb"]["FirstRadius"].get<float>());
  EXPECT_EQ(bomb._PerTime, file["NuclearBomb"]["PerTime"].get<float>());
  // Looks at the second entry, which a build that copied just the first would get wrong.
  EXPECT_EQ(bomb._ExplosionAudio[1], file["NuclearBomb"]["ExplosionAudio"][1].get<int>());
  ASSERT_NE(bomb._FX, nullptr);
  // The file gives a template path, while the trap holds the effect object itself, so the object's
  // name is what can be compared.
  EXPECT_EQ(bomb._FX->GetName(), "Nuclear Blast");
  EXPECT_EQ(bomb._Type, 0);
  EXPECT_EQ(bomb._ID, 0);

  const PlaneCrash& crash = *PlaneCrash::ins;
  EXPECT_EQ(crash._LimitX[0], file["PlaneCrash"]["LimitX"][0].get<float>());
  // PoolSize has no field of its own on the trap; it shows as the number of planes made.
  EXPECT_EQ(crash._Planes.size(), file["PlaneCrash"]["PoolSize"].get<std::size_t>());
  // Values in the nested Plane record go to the pooled planes, not to the trap that owns them.
  EXPECT_EQ(crash._Planes[0]->_ExplodeRadius, file["PlaneCrash"]["Plane"]["ExplodeRadius"].get<float>());
  EXPECT_EQ(crash._Type, 1);
  EXPECT_EQ(crash._ID, 3);

  const DropBombs& bombs = *DropBombs::ins;
  EXPECT_EQ(bombs._DropBombPosition.size(), file["DropBombs"]["DropBombPosition"].size());
  EXPECT_EQ(bombs._DropBombPosition[3], file["DropBombs"]["DropBombPosition"][3].get<float>());
  EXPECT_EQ(bombs._Bombs.size(), file["DropBombs"]["BombPool"].get<std::size_t>());
  EXPECT_EQ(bombs._HeighToReset, file["DropBombs"]["HeighToReset"].get<float>());
  // Set by the build rather than read from the file, so it is checked against a fixed value.
  EXPECT_TRUE(bombs._Planes[0]->_DontPlusSummary);
  EXPECT_EQ(bombs._Type, 1);
  EXPECT_EQ(bombs._ID, 0);

  const DropClusterBomb& cluster = *DropClusterBomb::ins;
  EXPECT_EQ(cluster._ChildBombsAmount, file["DropClusterBomb"]["ChildBombsAmount"].get<int>());
  EXPECT_EQ(cluster._ParentBombAudio, file["DropClusterBomb"]["ParentBombAudio"].get<int>());
  // This trap has two pools: ChildBombPool sizes the bombs and PoolSize the planes. Swapping the
  // two would show here as long as their sizes differ.
  EXPECT_EQ(cluster._Bombs.size(), file["DropClusterBomb"]["ChildBombPool"].get<std::size_t>());
  EXPECT_EQ(cluster._Planes.size(), file["DropClusterBomb"]["PoolSize"].get<std::size_t>());
  EXPECT_EQ(cluster._Type, 1);
  EXPECT_EQ(cluster._ID, 1);

  const RocketControl& rockets = *RocketControl::ins;
  EXPECT_EQ(rockets._DistanceHit, file["RocketControl"]["DistanceHit"].get<float>());
  EXPECT_EQ(rockets._Rockets.size(), file["RocketControl"]["RocketPool"].get<std::size_t>());
  EXPECT_EQ(rockets._Type, 0);
  EXPECT_EQ(rockets._ID, 4);
  const AttachedBomb& sticky = *AttachedBomb::ins;
  EXPECT_EQ(sticky._RateActivateBomb, file["AttachedBomb"]["RateActivateBomb"].get<float>());
  EXPECT_EQ(sticky._LoopAudio, file["AttachedBomb"]["LoopAudio"].get<int>());
  EXPECT_EQ(sticky._Bombs.size(), file["AttachedBomb"]["PoolSize"].get<std::size_t>());
  // The button is an object the build has to connect; there is no value in the file to compare it
  // with.
  ASSERT_NE(sticky._ActivateButton, nullptr);
  EXPECT_EQ(sticky._Type, 0);
  EXPECT_EQ(sticky._ID, 1);

  const AttachedClusterBomb& stickyCluster = *AttachedClusterBomb::ins;
  EXPECT_EQ(stickyCluster._LimitY, file["AttachedClusterBomb"]["LimitY"].get<float>());
  EXPECT_EQ(stickyCluster._AngleSplit, file["AttachedClusterBomb"]["AngleSplit"].get<float>());
  // The length of this list comes from ChildCount, whereas the plain attached bomb above takes its
  // own from PoolSize.
  EXPECT_EQ(stickyCluster._Bombs.size(), file["AttachedClusterBomb"]["ChildCount"].get<std::size_t>());
  EXPECT_EQ(stickyCluster._Type, 0);
  EXPECT_EQ(stickyCluster._ID, 2);

  const FireBomb& fire = *FireBomb::ins;
  EXPECT_EQ(fire._LimitZ[1], file["FireBomb"]["LimitZ"][1].get<float>());
  EXPECT_EQ(fire._ChildSpeedMax, file["FireBomb"]["ChildSpeedMax"].get<float>());
  EXPECT_EQ(fire._SplitAudio, file["FireBomb"]["SplitAudio"].get<int>());
  EXPECT_EQ(fire._Bombs.size(), file["FireBomb"]["ChildCount"].get<std::size_t>());
  EXPECT_EQ(fire._Type, 0);
  EXPECT_EQ(fire._ID, 3);
  const LazeControl& laser = *LazeControl::ins;
  EXPECT_EQ(laser._HitDamageRate, file["LazeControl"]["HitDamageRate"].get<float>());
  ASSERT_NE(laser._LazeFX, nullptr);
  // The beam's height is checked where it takes effect, as the Y position of the beam object.
  EXPECT_EQ(laser._LazeFX->GetPosition().y, file["LazeControl"]["BeamHeight"].get<float>());
  EXPECT_EQ(laser._Type, 1);
  EXPECT_EQ(laser._ID, 2);

  const StormControl& storm = *StormControl::ins;
  EXPECT_EQ(storm._LimitZ[1], file["StormControl"]["LimitZ"][1].get<float>());
  EXPECT_EQ(storm._FakeLightAudio, file["StormControl"]["FakeLightAudio"].get<int>());
  EXPECT_EQ(storm._LightningFX.size(), file["StormControl"]["PoolSize"].get<std::size_t>());
  EXPECT_EQ(storm._Type, 2);
  EXPECT_EQ(storm._ID, 3);

  const SnowStorm& hail = *SnowStorm::ins;
  // A direction is a list of three in the file and a vector on the trap: entry 2 becomes z, and
  // entry 0 becomes x in the check below.
  EXPECT_EQ(hail._DirectionFrom.z, file["SnowStorm"]["DirectionFrom"][2].get<float>());
  EXPECT_EQ(hail._DirectionTo.x, file["SnowStorm"]["DirectionTo"][0].get<float>());
  EXPECT_EQ(hail._IceBall.size(), file["SnowStorm"]["PoolSize"].get<std::size_t>());
  EXPECT_EQ(hail._Type, 2);
  EXPECT_EQ(hail._ID, 2);
  const MeteorsControl& meteor = *MeteorsControl::ins;
  EXPECT_EQ(meteor._LimitZ[1], file["MeteorsControl"]["LimitZ"][1].get<float>());
  EXPECT_EQ(meteor._ExplodeRadius, file["MeteorsControl"]["ExplodeRadius"].get<float>());
  // The file lists layer numbers and the trap keeps a bit mask. Layers 0 and 20 give 1 + 1048576 =
  // 1048577. The expected mask is a literal, so changing the layers in the file means changing it
  // here.
  EXPECT_EQ(meteor._HitLayer, (1u << 0) | (1u << 20));
  EXPECT_EQ(meteor._Type, 4);
  EXPECT_EQ(meteor._ID, 3);
  const MeteorsRain& rain = *MeteorsRain::ins;
  EXPECT_EQ(rain._Meteors.size(), file["MeteorsRain"]["ChildCount"].get<std::size_t>());
  EXPECT_EQ(rain._MaxAxis, file["MeteorsRain"]["MaxAxis"].get<float>());
  EXPECT_EQ(rain._Type, 4);
  EXPECT_EQ(rain._ID, 4);
  const LightningControl& lightning = *LightningControl::ins;
  EXPECT_EQ(lightning._DelayExplode, file["LightningControl"]["DelayExplode"].get<float>());
  EXPECT_EQ(lightning._Type, 2);
  EXPECT_EQ(lightning._ID, 1);
  const EarthQuake& quake = *EarthQuake::ins;
  EXPECT_EQ(quake._AmountMax, file["EarthQuake"]["AmountMax"].get<int>());
  EXPECT_EQ(quake._LimitX[0], file["EarthQuake"]["LimitX"][0].get<float>());
  EXPECT_EQ(quake._Type, 2);
  EXPECT_EQ(quake._ID, 0);
  const monsters::Monster01& crawler = *monsters::Monster01::ins;
  EXPECT_EQ(crawler._EndX[1], file["Monster01"]["EndX"][1].get<float>());
  // Positions and radii are parallel lists, one radius for each check point, so their lengths have
  // to agree.
  EXPECT_EQ(crawler._CheckPosition.size(), crawler._Radius.size());
  // The blasts grow with the model, so each keeps the size of the limb it lands with.
  EXPECT_FLOAT_EQ(crawler._Radius[0], content::kMonster01CheckPoints[0].radius * content::kMonster01Size);
  EXPECT_EQ(crawler._Type, 3);
  EXPECT_EQ(crawler._ID, 0);
  // The street's ends are read left to right; the hopper keeps the right end first.
  const monsters::Monster02& hopper = *monsters::Monster02::ins;
  // The file has to keep its [low, high] order or the reader refuses it, so the swap belongs to
  // the build and not to the data.
  EXPECT_EQ(hopper._EndX[0], file["Monster02"]["EndX"][1].get<float>());
  EXPECT_EQ(hopper._EndX[1], file["Monster02"]["EndX"][0].get<float>());
  EXPECT_EQ(hopper._ID, 1);
  const monsters::Monster03& gas = *monsters::Monster03::ins;
  // Turned round like the hopper's ends: the file's second entry lands at index 0.
  EXPECT_EQ(gas._StartXPosition[0], file["Monster03"]["StartXPosition"][1].get<float>());
  EXPECT_EQ(gas._ExplosionAudioRate, file["Monster03"]["ExplosionAudioRate"].get<int>());
  EXPECT_EQ(gas._ID, 2);
  const BlackHole& hole = *BlackHole::ins;
  // The pool here is a list of effects, so PoolSize is compared with the length of _FX.
  EXPECT_EQ(hole._FX.size(), file["BlackHole"]["PoolSize"].get<std::size_t>());
  EXPECT_EQ(hole._SuctionForce, file["BlackHole"]["SuctionForce"].get<float>());
  EXPECT_EQ(hole._ExplosionAudioRate, file["BlackHole"]["ExplosionAudioRate"].get<int>());
  EXPECT_EQ(hole._Type, 4);
  EXPECT_EQ(hole._ID, 0);
  const TornadoControl& tornado = *TornadoControl::ins;
  EXPECT_EQ(tornado._Tornado.size(), file["TornadoControl"]["PoolSize"].get<std::size_t>());
  EXPECT_EQ(tornado._HeighStart, file["TornadoControl"]["HeighStart"].get<float>());
  EXPECT_EQ(tornado._Type, 2);
  EXPECT_EQ(tornado._ID, 4);
  const BlackHoleControl& finger = *BlackHoleControl::ins;
  EXPECT_EQ(finger._LoopAudio[1], file["BlackHoleControl"]["LoopAudio"][1].get<int>());
  EXPECT_EQ(finger._MoveSpeed, file["BlackHoleControl"]["MoveSpeed"].get<float>());
  EXPECT_NE(finger._FX, nullptr);
  EXPECT_EQ(finger._Type, 4);
  EXPECT_EQ(finger._ID, 1);
  const BlackHoleDuo& pair = *BlackHoleDuo::ins;
  EXPECT_EQ(pair._DistanceToTeleport, file["BlackHoleDuo"]["DistanceToTeleport"].get<float>());
  // The file gives a radius but the child is scaled by the diameter on all three axes: a radius of
  // 3 would give a scale of (6, 6, 6).
  EXPECT_EQ(pair._FX1->GetChild(1)->GetLocalScale(), platform::Vec3(2.0f * file["BlackHoleDuo"]["Radius"].get<float>()));
  EXPECT_EQ(pair._Type, 4);
  EXPECT_EQ(pair._ID, 2);
  const monsters::Monster04& brute = *monsters::Monster04::ins;
  EXPECT_EQ(brute._Skill1Time, file["Monster04"]["Skill1Time"].get<float>());
  // A list of layers turned into a mask again; layer 20 alone gives 1048576.
  EXPECT_EQ(brute._BlockMoveLayer, 1u << 20);
  EXPECT_EQ(brute._Type, 3);
  EXPECT_EQ(brute._ID, 3);
  const monsters::Monster05& flyer = *monsters::Monster05::ins;
  EXPECT_EQ(flyer._LimitY, file["Monster05"]["LimitY"].get<float>());
  EXPECT_EQ(flyer._EnergyBall.size(), file["Monster05"]["EnergyBallCount"].get<std::size_t>());
  EXPECT_EQ(flyer._Type, 3);
  EXPECT_EQ(flyer._ID, 4);
  const monsters::UFO& ufo = *monsters::UFO::ins;
  EXPECT_EQ(ufo._StartPosition.y, file["UFO"]["StartPosition"][1].get<float>());
  EXPECT_EQ(ufo._SuctionForce, file["UFO"]["SuctionForce"].get<float>());
  EXPECT_EQ(ufo._EnergyBall.size(), file["UFO"]["EnergyBallCount"].get<std::size_t>());
  // Each energy ball needs a target entry at its own index, so the two lists must be equally long.
  EXPECT_EQ(ufo._Target.size(), ufo._EnergyBall.size());
  EXPECT_EQ(ufo._Type, 1);
  EXPECT_EQ(ufo._ID, 4);
}

// Each case breaks one value of otherwise shipped data and expects the whole message, word for
// word. The ranges are part of those messages, so widening a limit in the reader means updating
// the text here. The bad values include numbers just past a limit (52 where 51 is the highest),
// fractions for integers, wrong types, wrong array lengths, reversed pairs, missing fields and
// names that are not read.
TEST(TrapTuningTest, ABadValueOfEachKindStopsTheStartUpNamingTrapFieldAndExpectation) {
  const struct {
    // A JSON pointer: "/NuclearBomb/ExplosionAudio/1" is entry 1 of that array, which the message
    // spells NuclearBomb.ExplosionAudio[1].
    const char* pointer;
    // No value means that the member is removed, which is how the "missing" messages are reached.
    std::optional<json> value;
    const char* message;
  } cases[] = {
      {"/NuclearBomb/FirstRadius", -1, "traps.json: NuclearBomb.FirstRadius: expected a number from 0 to 200, got -1"},
      {"/NuclearBomb/PerTime", "fast", "traps.json: NuclearBomb.PerTime: expected a number from 0 to 10, got \"fast\""},
      {"/NuclearBomb/HitDistance", std::nullopt, "traps.json: NuclearBomb.HitDistance: missing, expected a number from 0 to 50"},
      {"/PlaneCrash/PoolSize", 0, "traps.json: PlaneCrash.PoolSize: expected an integer from 1 to 16, got 0"},
      {"/PlaneCrash/PoolSize", 2.5, "traps.json: PlaneCrash.PoolSize: expected an integer from 1 to 16, got 2.5"},
      {"/NuclearBomb/DropAudio", 52, "traps.json: NuclearBomb.DropAudio: expected an integer from 0 to 51, got 52"},
      {"/NuclearBomb/ExplosionAudio", json::array({3}),
       "traps.json: NuclearBomb.ExplosionAudio: expected an array of 2 to 2 entries, got an array of 1"},
      {"/NuclearBomb/ExplosionAudio/1", -2, "traps.json: NuclearBomb.ExplosionAudio[1]: expected an integer from 0 to 51, got -2"},
      {"/PlaneCrash/LimitX", json::array({7, -7}),
       "traps.json: PlaneCrash.LimitX: expected [low, high] with low not above high, got an array of 2"},
      {"/PlaneCrash/Model", "Glider", "traps.json: PlaneCrash.Model: expected one of \"Airliner\", \"Bomber\", got \"Glider\""},
      {"/PlaneCrash/Plane/ExplodeForce", true, "traps.json: PlaneCrash.Plane.ExplodeForce: expected a number from 0 to 100000, got true"},
      {"/NuclearBomb/FX", "FX/Nowhere", "traps.json: NuclearBomb.FX: expected the path of an effect template, got \"FX/Nowhere\""},
      {"/MeteorsControl/HitLayer/1", 40, "traps.json: MeteorsControl.HitLayer[1]: expected an integer from 0 to 31, got 40"},
      {"/MeteorsRain/ChildCount", 0, "traps.json: MeteorsRain.ChildCount: expected an integer from 1 to 32, got 0"},
      {"/UFO/EnergyBallCount", 0, "traps.json: UFO.EnergyBallCount: expected an integer from 1 to 32, got 0"},
      {"/UFO/StartPosition/1", 900, "traps.json: UFO.StartPosition[1]: expected a number from -500 to 500, got 900"},
      {"/Monster04/BlockMoveLayer/0", 32, "traps.json: Monster04.BlockMoveLayer[0]: expected an integer from 0 to 31, got 32"},
      {"/NuclearBomb/Radius", 5, "traps.json: NuclearBomb.Radius: expected no such field: the trap does not read it, got 5"},
      {"/PlaneCrash/Plane/Speed", 5, "traps.json: PlaneCrash.Plane.Speed: expected no such field: the trap does not read it, got 5"},
      {"/DropBombs/DropBombPosition", json::array(),
       "traps.json: DropBombs.DropBombPosition: expected an array of 1 to 16 entries, got an array of 0"},
      {"/DropBombs/DropBombPosition/2", -10, "traps.json: DropBombs.DropBombPosition[2]: expected a number from 0 to 500, got -10"},
      {"/DropClusterBomb/ChildBombPool", 0, "traps.json: DropClusterBomb.ChildBombPool: expected an integer from 1 to 128, got 0"},
      {"/DropClusterBomb/ChildBombsAmount", 1.5, "traps.json: DropClusterBomb.ChildBombsAmount: expected an integer from 0 to 64, got 1.5"},
      {"/DropClusterBomb/Plane/TimeResetAfterExplode", std::nullopt,
       "traps.json: DropClusterBomb.Plane.TimeResetAfterExplode: missing, expected a number from 0 to 60"},
      {"/RocketControl/RocketPool", std::nullopt, "traps.json: RocketControl.RocketPool: missing, expected an integer from 1 to 128"},
      {"/AttachedBomb/PoolSize", 0, "traps.json: AttachedBomb.PoolSize: expected an integer from 1 to 32, got 0"},
      {"/FireBomb/ChildCount", std::nullopt, "traps.json: FireBomb.ChildCount: missing, expected an integer from 1 to 64"},
      {"/FireBomb/LimitZ", json::array({2, -2}),
       "traps.json: FireBomb.LimitZ: expected [low, high] with low not above high, got an array of 2"},
      {"/SnowStorm/DirectionTo", json::array({0, -1}),
       "traps.json: SnowStorm.DirectionTo: expected an array of 3 to 3 entries, got an array of 2"},
      {"/SnowStorm/DirectionFrom/2", 3, "traps.json: SnowStorm.DirectionFrom[2]: expected a number from -1 to 1, got 3"},
      {"/StormControl/PoolSize", 0, "traps.json: StormControl.PoolSize: expected an integer from 1 to 32, got 0"},
      {"/LazeControl/ExplosionAudioRate", 101, "traps.json: LazeControl.ExplosionAudioRate: expected an integer from 0 to 100, got 101"},
      {"/Monster01/ExplosionAudioRate", 0, "traps.json: Monster01.ExplosionAudioRate: expected an integer from 1 to 100, got 0"},
      {"/Monster02/EndX", json::array({25, -125}),
       "traps.json: Monster02.EndX: expected [low, high] with low not above high, got an array of 2"},
      {"/Monster03/MoveSpeed", 5, "traps.json: Monster03.MoveSpeed: expected a number from 0.1 to 3, got 5"},
      {"/BlackHole/ExplosionAudioRate", 0, "traps.json: BlackHole.ExplosionAudioRate: expected an integer from 1 to 100, got 0"},
      {"/BlackHole/ScaleSpeed", 0, "traps.json: BlackHole.ScaleSpeed: expected a number from 0.001 to 10, got 0"},
      {"/NuclearBomb", std::nullopt, "traps.json: NuclearBomb: missing, expected an object"},
      {"/Nuke", json::object(), "traps.json: Nuke: expected a record named after a trap's controller, got an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    // A fresh world for each case keeps traps built before an earlier case stopped out of the next
    // one.
    BuildWorld w;
    // A build that wrongly goes through returns an empty string, so it fails this comparison too.
    EXPECT_EQ(w.BuildError(Edited(ShippedFile("traps.json"), c.pointer, c.value)), c.message);
  }
}

// Takes the shipped trap data unchanged and varies the shop or the list of builds. A trap finds
// its slot by its controller name, and the three blocks cover a moved name, a name without a slot
// and a slot taken twice.
TEST(TrapTuningTest, ATrapTakesTheSlotItsNameHasAndAMissingOrSharedSlotStopsTheStartUp) {
  const std::string traps = ShippedFile("traps.json").dump();
  {
    // The shop moves the nuclear bomb to (2, 3) and the storm to (0, 0): the bomb follows its name.
    content::ShopSettings shop = content::LoadShopSettings();
    // Swapping the two names keeps each of them in exactly one slot, so the shop stays complete
    // and the build has to succeed.
    std::swap(shop.families[0].traps[0].controller, shop.families[2].traps[3].controller);
    BuildWorld w;
    w.Build(traps, shop);
    // Family 2, entry 3 of the shop becomes _Type 2 and _ID 3.
    EXPECT_EQ(NuclearBomb::ins->_Type, 2);
    EXPECT_EQ(NuclearBomb::ins->_ID, 3);
  }
  {
    content::ShopSettings shop = content::LoadShopSettings();
    // Overwrites the slot of PlaneCrash at (1, 3), which leaves that trap with no slot. The
    // settings are changed after loading, so the check for repeated names made while reading the
    // shop does not run and the build has to find the gap itself.
    shop.families[1].traps[3].controller = "UFO";
    BuildWorld w;
    EXPECT_EQ(w.BuildError(traps, shop), content::AssetPath("shop.json") + ": no trap slot names the controller \"PlaneCrash\"");
  }
  {
    // Both entries look up the same name and so arrive at the same slot, (0, 0), which the second
    // build must not take over. The shop is the shipped one, so the error comes from the list of
    // builds alone.
    const content::TrapBuild twice[] = {{"NuclearBomb", content::BuildNuclearBomb}, {"NuclearBomb", content::BuildNuclearBomb}};
    BuildWorld w;
    EXPECT_EQ(w.BuildError(traps, content::LoadShopSettings(), twice),
              content::AssetPath("shop.json") + ": two traps on slot (0, 0): \"NuclearBomb\" is built twice");
  }
}

TEST(TrapTuningTest, EverySlotOfTheShopNamesADifferentTrapOfTheGame) {
  const struct {
    const char* pointer;
    json value;
    // Holds the text after the file name, which is put in front when the messages are compared.
    const char* message;
  } cases[] = {
      {"/families/1/traps/0/controller", "Bomber",
       ": families[1].traps[0].controller: expected the class name of one of the game's traps, got \"Bomber\""},
      {"/families/4/traps/2/controller", "NuclearBomb",
       ": families[4].traps[2].controller: expected a controller no other slot names, got \"NuclearBomb\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    try {
      (void)content::ReadShopSettings(content::ParseDataFile(Edited(ShippedFile("shop.json"), c.pointer, c.value), "shop.json"));
      // Reached only when the reading throws nothing; without it a shop accepted by mistake would
      // pass unnoticed.
      ADD_FAILURE() << "read without an error";
    } catch (const content::DataError& error) {
      // The prefix is the bare name handed to the parser above, not the full asset path that build
      // errors about the shop begin with.
      EXPECT_EQ(error.what(), "shop.json" + std::string(c.message));
    }
  }
}

}  // namespace
}  // namespace traps
