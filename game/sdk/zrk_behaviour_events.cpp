/*
 * Collects analytics events and sends them in batches. AddLogRequestToQueue stores an event in one
 * of two queues, chosen by platform, and calls SendQueue, which sends full batches only. The web
 * player uses the main-thread request path, other platforms use ZRKSender. When the app is paused,
 * onAppPause also flushes the partial batch, as a chain in which one answer starts the next send.
 */
#include "game/sdk/constants.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_behaviour.h"
#include "game/sdk/zrk_durations.h"
#include "game/sdk/zrk_platform.h"
#include "game/sdk/zrk_sender.h"

#include <algorithm>

namespace calmora {
namespace {

std::vector<EventItem> takeUpTo(ZRKEventQueue& queue, int count) {
  std::vector<EventItem> batch;
  for (int i = 0; i < count; ++i) {
    auto item = queue.TryDequeue();
    if (!item) break;
    batch.push_back(std::move(*item));
  }
  return batch;
}

// The floor of 1 matters: with a size of 0 the loops that run while the count is at least the size
// would never end.
std::size_t batchSize() { return static_cast<std::size_t>(std::max(1, Constants::LogBatchSize)); }

}  // namespace

void ZRKBehaviour::AddLogRequestToQueue(EventItem eventItem) {
  // An event that arrives while the network is unreachable is dropped, not queued.
  if (!ZRKPlatform::IsReachable()) return;
  if (ZRKPlatform::IsWebPlayer()) requestQueueMainThread.push_back(std::move(eventItem));
  else requestQueue.Enqueue(std::move(eventItem));
  SendQueue();
}

void ZRKBehaviour::SendQueue() {
  if (!ZRKPlatform::IsReachable()) return;
  // A batch taken while logged out, or with nothing to send it, would be thrown away; the
  // events wait instead.
  if (!IsLoggedIn()) return;
  // With a size of 10 and 23 events waiting, two batches go out and 3 events stay for a later
  // call.
  const std::size_t size = batchSize();
  if (ZRKPlatform::IsWebPlayer()) {
    while (requestQueueMainThread.size() >= size) {
      std::vector<EventItem> batch;
      for (std::size_t i = 0; i < size && !requestQueueMainThread.empty(); ++i) {
        batch.push_back(std::move(requestQueueMainThread.front()));
        requestQueueMainThread.pop_front();
      }
      SendEventBatchMainThread(std::move(batch));
    }
    return;
  }
  // The sender is checked before anything is dequeued, so the events stay in the queue when there
  // is none.
  if (requestQueue.Count() < size || !sender()) return;
  while (requestQueue.Count() >= size) SendEventBatchBackgroundThread(takeUpTo(requestQueue, static_cast<int>(size)));
}

namespace {
RequestInfo batchRequest(const IZRKRequestResolver& resolver, const std::vector<EventItem>& batch) {
  RequestInfo info(DomainHelper::GetLogEventUrl(), "POST");
  resolver.Resolve(info, batch);
  return info;
}
}  // namespace

void ZRKBehaviour::SendEventBatchMainThread(std::vector<EventItem> batch) {
  if (batch.empty()) return;
  ++batchesSent_;
  SendRequest<std::string>(batchRequest(GetRequestResolver(), batch), {}, {}, true);
}

std::shared_future<void> ZRKBehaviour::SendEventBatchBackgroundThread(std::vector<EventItem> batch) {
  if (batch.empty()) {
    std::promise<void> none;
    none.set_value();
    return none.get_future().share();
  }
  ++batchesSent_;
  return SendRequestAsync(batchRequest(GetRequestResolver(), batch));
}

void ZRKBehaviour::sendBatchesInOrder(std::vector<std::vector<EventItem>> batches) {
  ZRKSender* s = sender();
  if (!s || batches.empty()) return;
  // Holds the state of one flush. The completion callback of each job owns the chain, which keeps
  // it alive between steps, and since a step starts only after the previous job completes, next is
  // never advanced by two at once.
  struct Chain {
    ZRKSender* sender;
    std::vector<ZRKSender::Job> jobs;
    std::size_t next = 0;
    static void step(std::shared_ptr<Chain> c) {
      if (c->next >= c->jobs.size()) return;
      ZRKSender::Job job = std::move(c->jobs[c->next++]);
      c->sender->Send(std::move(job), [c] { step(c); });
    }
  };
  auto chain = std::make_shared<Chain>();
  chain->sender = s;
  for (auto& b : batches) {
    if (b.empty()) continue;
    ++batchesSent_;
    // The requests are built here, on the main thread, so the later steps need only the chain and
    // not this object's members.
    chain->jobs.push_back({batchRequest(GetRequestResolver(), b), zrkToken, logRuntime});
  }
  Chain::step(std::move(chain));
}

void ZRKBehaviour::onAppPause(bool pauseStatus) {
  if (inert_) return;
  ZRKLevelDuration::GetInstance().OnAppPause(pauseStatus);
  ZRKTaskQuestDuration::GetInstance().OnAppPause(pauseStatus);
  ZRKTimePlay::GetInstance().OnAppPause(pauseStatus);
  if (!IsLoggedIn() || !pauseStatus || !ZRKPlatform::IsReachable() || ZRKPlatform::IsWebPlayer()) return;
  if (requestQueue.Count() == 0 || !sender()) return;
  const std::size_t size = batchSize();
  std::vector<std::vector<EventItem>> batches;
  while (requestQueue.Count() >= size) batches.push_back(takeUpTo(requestQueue, static_cast<int>(size)));
  // Takes whatever is left: 23 events at size 10 give batches of 10, 10 and 3. After an exact
  // multiple this one is empty, and sendBatchesInOrder skips it.
  batches.push_back(takeUpTo(requestQueue, INT32_MAX));
  // The app may never get another frame: each batch is started by the previous one's answer
  // on the worker side, so the order holds without the main thread.
  sendBatchesInOrder(std::move(batches));
}

}  // namespace calmora
