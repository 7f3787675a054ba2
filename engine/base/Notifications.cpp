/*
 * Keeps weak references to handlers by name, so that dropping a Subscription is all it takes to
 * stop hearing; dead entries are swept out when their name is next used.
 */
#include "engine/base/Notifications.h"

#include <map>
#include <vector>

namespace engine {
namespace {

std::vector<Subscription::weak_type>& observersOf(const std::string& name) {
    static std::map<std::string, std::vector<Subscription::weak_type>> observers;
    std::erase_if(observers[name], [](const auto& observer) { return observer.expired(); });
    return observers[name];
}

}  // namespace

Subscription observe(const std::string& name, std::function<void()> handler) {
    auto subscription = std::make_shared<std::function<void()>>(std::move(handler));
    observersOf(name).push_back(subscription);
    return subscription;
}

void post(const std::string& name) {
    const auto observers = observersOf(name);  // a handler may add or drop observers
    for (const auto& observer : observers) {
        // The lock keeps a handler alive while it runs, even if it drops its own subscription, and
        // skips one that an earlier handler dropped.
        if (const Subscription handler = observer.lock()) (*handler)();
    }
}

}  // namespace engine
