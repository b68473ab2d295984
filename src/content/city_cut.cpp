#include "content/city_cut.hpp"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/core/worker_threads.hpp"

namespace content {

BuildingCut CutBuilding(const BuildingLayout& building, const FloorSettings& settings) {
  BuildingCut floors;
  floors.reserve(static_cast<std::size_t>(building.floors));
  // The floors under the top one are the same boxes: their grids are set up once.
  BoxFracturer fracturer;
  for (int k = 0; k < building.floors; ++k) {
    FloorCut& floor = floors.emplace_back();
    floor.plan = PlanFloor(building, k, settings);
    floor.fragments = FractureFloor(floor.plan, FloorSeed(building, k), fracturer);
  }
  return floors;
}

CityCutter::CityCutter(std::vector<CityLayout> cities, const FloorSettings& settings, std::size_t next)
    : m_cities(std::move(cities)), m_settings(settings) {
  const std::size_t count = m_cities.size();
  // City 0 shows first, city `next` is wanted soon after; the others are only in case.
  std::vector<std::size_t> order;
  if (count > 0) order.push_back(0);
  if (next > 0 && next < count) order.push_back(next);
  for (std::size_t c = 1; c < count; ++c) {
    if (c != next) order.push_back(c);
  }
  for (const std::size_t city : order) {
    for (std::size_t b = 0; b < m_cities[city].buildings.size(); ++b) m_jobs.push_back({city, b});
  }
  m_cuts.resize(count);
  m_left.resize(count);
  m_errors.resize(count);
  m_given.resize(count, false);
  for (std::size_t c = 0; c < count; ++c) {
    m_cuts[c].buildings.resize(m_cities[c].buildings.size());
    m_left[c] = m_cities[c].buildings.size();
  }
  // One core is left to the game's own frames, which come before the cutting.
  const std::size_t workers = std::min<std::size_t>(platform::BackgroundThreads(), m_jobs.size());
  for (std::size_t w = 0; w < workers; ++w) {
    m_workers.emplace_back([this](const std::stop_token& stop) {
      platform::RunBehindFrames();
      while (!stop.stop_requested() && CutNext()) {
      }
    });
  }
}

bool CityCutter::CutNext() {
  const std::size_t taken = m_taken++;
  if (taken >= m_jobs.size()) return false;
  const Job job = m_jobs[taken];
  const auto start = std::chrono::steady_clock::now();
  BuildingCut cut;
  std::exception_ptr error;
  try {
    cut = CutBuilding(m_cities[job.city].buildings[job.building], m_settings);
  } catch (...) {
    error = std::current_exception();
  }
  const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  {
    const std::lock_guard lock(m_mutex);
    CityCut& city = m_cuts[job.city];
    city.buildings[job.building] = std::move(cut);
    city.milliseconds += milliseconds;
    if (error != nullptr && m_errors[job.city] == nullptr) m_errors[job.city] = error;
    --m_left[job.city];
  }
  m_cityDone.notify_all();
  return true;
}

CityCut CityCutter::Take(std::size_t index) {
  if (index >= m_cities.size() || m_given[index]) {
    throw std::logic_error("city cut " + std::to_string(index) + " is not there to take");
  }
  m_given[index] = true;
  // Cutting along rather than waiting idle: the city's own jobs come no later than those of the
  // cities after it.
  while (CutNext()) {
    const std::lock_guard lock(m_mutex);
    if (m_left[index] == 0) break;
  }
  std::unique_lock lock(m_mutex);
  m_cityDone.wait(lock, [&] { return m_left[index] == 0; });
  if (m_errors[index] != nullptr) std::rethrow_exception(m_errors[index]);
  return std::move(m_cuts[index]);
}

}  // namespace content
