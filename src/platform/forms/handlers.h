// The kinds of callback that screens hand to the kit.
#pragma once

#include <functional>
#include <type_traits>

namespace ksw::forms {

using Action = std::function<void()>;
/// Asked after every user action, so it must be cheap and change nothing.
using Condition = std::function<bool()>;

/// A handler that may veto by returning false. One that returns nothing, or is absent, agrees.
class Check {
public:
    Check() = default;
    template <class F, class Result = std::invoke_result_t<F&>,
              class = std::enable_if_t<!std::is_same_v<F, Check>>>
    Check(F handler) {
        if constexpr (std::is_void_v<Result>)
            handler_ = [handler]() mutable { return handler(), true; };
        else
            handler_ = std::move(handler);
    }

    bool operator()() const { return !handler_ || handler_(); }

private:
    std::function<bool()> handler_;
};

} // namespace ksw::forms
