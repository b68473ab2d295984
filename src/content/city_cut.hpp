#pragma once
// A city's floors planned and cut into their fragments: the plain data the scene builder turns
// into objects. Cutting is the slow part of making a map and touches no object, so it runs on
// worker threads while the scene plays; the objects are made on the main thread.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "content/city_layout.hpp"
#include "content/floor_plan.hpp"

namespace content {

/// One floor planned and cut.
struct FloorCut {
  /// The floor's pieces and glass.
  FloorPlan plan;
  /// Its fragments, piece by piece in order.
  std::vector<FloorFragment> fragments;
};

/// Every floor of one building, lowest first.
using BuildingCut = std::vector<FloorCut>;

/// A whole city cut, and how long the cutting took.
struct CityCut {
  /// Per building, in the city's order, its floors.
  std::vector<BuildingCut> buildings;
  /// Milliseconds spent cutting its buildings, summed over the threads that cut them.
  double milliseconds = 0.0;
};

/// Every floor of `building` planned with `settings` and cut, lowest first.
BuildingCut CutBuilding(const BuildingLayout& building, const FloorSettings& settings);

/// Cuts several cities on worker threads, building by building, city 0 first, then city `next`,
/// then the rest in order, and hands each city's cut over once. The thread that waits for a city
/// cuts along until it is done.
class CityCutter {
 public:
  /// Starts cutting every city of `cities` with `settings`.
  CityCutter(std::vector<CityLayout> cities, const FloorSettings& settings, std::size_t next = 0);
  CityCutter(const CityCutter&) = delete;
  CityCutter& operator=(const CityCutter&) = delete;
  /// Stops the workers after the buildings they are cutting.
  ~CityCutter() = default;

  /// The cut of city `index`, once it is done; each city is taken once. Rethrows what its cutting
  /// threw.
  CityCut Take(std::size_t index);

 private:
  struct Job {
    std::size_t city;
    std::size_t building;
  };
  // Cuts the next job not taken; false when every job is taken.
  bool CutNext();

  std::vector<CityLayout> m_cities;
  FloorSettings m_settings;
  std::vector<Job> m_jobs;
  std::atomic<std::size_t> m_taken{0};
  std::mutex m_mutex;
  std::condition_variable m_cityDone;
  std::vector<CityCut> m_cuts;            // guarded by m_mutex
  std::vector<std::size_t> m_left;        // buildings still to cut, per city; guarded by m_mutex
  std::vector<std::exception_ptr> m_errors;  // guarded by m_mutex
  std::vector<bool> m_given;
  // Last, so the workers stop and join before anything they use goes.
  std::vector<std::jthread> m_workers;
};

}  // namespace content
