// A piece of work with a stack of its own, which can stop in the middle and be taken up again.
//
// The program waits inside its handlers for modal windows to close. Running each user action on a fiber
// lets a test carry on in a straight line meanwhile, and lets two users wait at the same time.
#pragma once

#include <ucontext.h>

#include <exception>
#include <functional>
#include <memory>

namespace ksw::testing {

class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    explicit Fiber(std::function<void()> work);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    /// Runs the work until it ends or suspends. An exception that ends it is thrown from here.
    void resume();
    /// From inside the work.
    void suspend();
    /// Null outside any fiber.
    static std::shared_ptr<Fiber> current();

private:
    static void start();

    std::function<void()> work_;
    std::exception_ptr failure_;
    void* stack_;
    bool finished_ = false;
    ucontext_t own_{}, caller_{};
    const void* caller_stack_ = nullptr;
    std::size_t caller_stack_size_ = 0;
};

} // namespace ksw::testing
