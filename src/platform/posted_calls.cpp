#include "platform/posted_calls.h"

#include <QCoreApplication>

namespace {

int waitingCalls = 0;
int waitingDeletes = 0;

class DeferredDelete final : public QObject {
 public:
  explicit DeferredDelete(std::shared_ptr<void> object) : object_(std::move(object)) { ++waitingDeletes; }
  ~DeferredDelete() override { --waitingDeletes; }

 private:
  std::shared_ptr<void> object_;
};

}  // namespace

void PostedCalls::Post(std::function<void()> call) {
  if (!QCoreApplication::instance()) return;
  ++waitingCalls;
  auto deliver = [alive = lifetime_.Watch(), call = std::move(call)] {
    --waitingCalls;
    if (alive) call();
  };
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deliver), Qt::QueuedConnection);
}

bool HasPostedCalls() { return waitingCalls > 0; }

void DeleteLater(std::shared_ptr<void> object) {
  if (object && QCoreApplication::instance()) (new DeferredDelete(std::move(object)))->deleteLater();
}

void FlushDeferredDeletes() {
  // One deletion may ask for the next; those of an outer event loop stay.
  constexpr int kMostRounds = 8;
  int round = 0;
  do QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  while (waitingDeletes > 0 && ++round < kMostRounds);
}
