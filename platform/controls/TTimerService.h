#pragma once
// TTimerService: the application's timers on the backend's clock. Each timer
// has a due time; RunDue runs every timer that is due at Now, once, in the
// order they fall due (ties in the order they were started), and arms the
// repeating ones again one interval after the due time they ran for (or
// after Now when the loop fell behind by more than an interval).
#include <cstdint>
#include <functional>
#include <vector>

namespace dgse {

class TComponent;

class TTimerService {
public:
  using TProc = std::function<void()>;

  int Start(std::uint64_t Now, int IntervalMs, TProc Proc, bool Repeat, const TComponent* Owner);
  void Stop(int Id);
  void StopOwnedBy(const TComponent* Owner);
  bool IsActive(int Id) const;
  // The earliest due time; false when no timer runs.
  bool NextDue(std::uint64_t& Due) const;
  // Runs what is due at Now; each call of a proc goes through Runner (the
  // application's exception guard).
  void RunDue(std::uint64_t Now, const std::function<void(const TProc&)>& Runner);

private:
  struct TTimer {
    int Id;
    std::uint64_t Due;
    std::uint64_t Sequence;
    int Interval;
    bool Repeat;
    const TComponent* Owner;
    TProc Proc;
  };
  std::vector<TTimer> FTimers;
  int FNextId = 1;
  std::uint64_t FNextSequence = 0;
};

}  // namespace dgse
