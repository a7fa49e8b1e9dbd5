/*
 * Holds the running timers in one unsorted list and works from times the caller passes in, reading
 * no clock itself. Start appends an entry, NextDue scans for the earliest, and RunDue sends what
 * has come due through Runner. Callers name a timer by its id, while RunDue uses sequence numbers
 * to find an entry again after procs have changed the list.
 */
#include "drawgridse/platform/controls/TTimerService.h"

#include <algorithm>

namespace dgse {

int TTimerService::Start(std::uint64_t Now, int IntervalMs, TProc Proc, bool Repeat, const TComponent* Owner) {
  // An interval of 0 or less becomes 1, so re-arming moves the due time forward.
  const int interval = std::max(IntervalMs, 1);
  const int id = FNextId++;
  FTimers.push_back(TTimer{id, Now + static_cast<std::uint64_t>(interval), FNextSequence++, interval, Repeat,
                           Owner, std::move(Proc)});
  return id;
}

void TTimerService::Stop(int Id) {
  std::erase_if(FTimers, [Id](const TTimer& t) { return t.Id == Id; });
}

void TTimerService::StopOwnedBy(const TComponent* Owner) {
  if (!Owner) return;
  std::erase_if(FTimers, [Owner](const TTimer& t) { return t.Owner == Owner; });
}

bool TTimerService::IsActive(int Id) const {
  return std::any_of(FTimers.begin(), FTimers.end(), [Id](const TTimer& t) { return t.Id == Id; });
}

bool TTimerService::NextDue(std::uint64_t& Due) const {
  if (FTimers.empty()) return false;
  Due = std::min_element(FTimers.begin(), FTimers.end(), [](const TTimer& a, const TTimer& b) {
          return a.Due < b.Due;
        })->Due;
  return true;
}

void TTimerService::RunDue(std::uint64_t Now, const std::function<void(const TProc&)>& Runner) {
  // The due set is fixed first: a proc may start, stop or re-arm timers, and
  // one that it starts runs at the earliest on the next call.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> due;  // (due time, sequence)
  for (const TTimer& t : FTimers)
    if (t.Due <= Now) due.emplace_back(t.Due, t.Sequence);
  std::sort(due.begin(), due.end());
  for (const auto& [when, sequence] : due) {
    const auto it =
        std::find_if(FTimers.begin(), FTimers.end(), [s = sequence](const TTimer& t) { return t.Sequence == s; });
    if (it == FTimers.end()) continue;  // stopped by an earlier proc
    // Copied because a one-shot entry is erased before its proc runs, and a running proc may stop
    // its own timer.
    TProc proc = it->Proc;
    if (it->Repeat) {
      // With interval 100 and due time 1000, a run at 1030 re-arms for 1100, but one at 1250
      // re-arms for 1350.
      const std::uint64_t next = when + static_cast<std::uint64_t>(it->Interval);
      it->Due = next > Now ? next : Now + static_cast<std::uint64_t>(it->Interval);
    } else {
      FTimers.erase(it);
    }
    Runner(proc);
  }
}

}  // namespace dgse
