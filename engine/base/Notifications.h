#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// An observer hears its notification for as long as this is kept.
using Subscription = std::shared_ptr<std::function<void()>>;

[[nodiscard]] Subscription observe(const std::string& name, std::function<void()> handler);
// Calls the observers of `name` at once, in the order in which they came.
void post(const std::string& name);

}  // namespace engine
