// GoogleTest's own Notification needs std::mutex and std::condition_variable,
// which mingw-w64's win32 thread model lacks. GoogleTest takes one supplied
// beforehand (GTEST_HAS_NOTIFICATION_); only its own thread tests use it, and
// ours run on one thread, so a flag that is waited on will do.
#ifndef SIMREPORTCHECK_GTEST_NOTIFICATION_H
#define SIMREPORTCHECK_GTEST_NOTIFICATION_H

#ifdef __cplusplus
#  include <atomic>

namespace testing {
namespace internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified_.store(true); }
    void WaitForNotification()
    {
        while (!notified_.load()) {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

}  // namespace internal
}  // namespace testing

#  define GTEST_HAS_NOTIFICATION_ 1
#endif

#endif
