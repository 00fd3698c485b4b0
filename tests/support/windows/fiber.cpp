// Fibers on POSIX contexts, with the address sanitizer told of every switch.
#include "support/windows/fiber.h"

#include <sys/mman.h>

#include <new>
#include <utility>
#include <vector>

// GCC and Clang each have their own way of saying so.
#if defined(__SANITIZE_ADDRESS__)
#define UNDER_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER
#endif
#endif

#ifdef UNDER_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace ksw::testing {
namespace {

constexpr std::size_t stack_size = 4 << 20;
// A context's entry point takes no pointer, so it has to find its fiber here.
thread_local Fiber* running = nullptr;
// Every key and click takes several fibers, and mapping a stack for each would cost more than their work.
thread_local std::vector<void*> spare_stacks;

#ifdef UNDER_ADDRESS_SANITIZER
constexpr auto start_switch = __sanitizer_start_switch_fiber;
constexpr auto finish_switch = __sanitizer_finish_switch_fiber;
#else
void start_switch(void**, const void*, std::size_t) {}
void finish_switch(void*, const void**, std::size_t*) {}
#endif

void* take_stack() {
    if (!spare_stacks.empty()) {
        void* stack = spare_stacks.back();
        spare_stacks.pop_back();
        return stack;
    }
    void* stack =
        mmap(nullptr, stack_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED)
        throw std::bad_alloc();
    return stack;
}

} // namespace

Fiber::Fiber(std::function<void()> work) : work_(std::move(work)), stack_(take_stack()) {
    getcontext(&own_);
    own_.uc_stack.ss_sp = stack_;
    own_.uc_stack.ss_size = stack_size;
    makecontext(&own_, start, 0);
    // Otherwise the address sanitizer would forget all it knows of this stack at every switch.
    own_.uc_stack = {};
}

Fiber::~Fiber() {
    // One that was abandoned midway leaves the sanitizer's marks on its stack.
    if (finished_)
        spare_stacks.push_back(stack_);
}

void Fiber::start() {
    Fiber& fiber = *running;
    finish_switch(nullptr, &fiber.caller_stack_, &fiber.caller_stack_size_);
    try {
        fiber.work_();
    } catch (...) {
        fiber.failure_ = std::current_exception();
    }
    fiber.finished_ = true;
    start_switch(nullptr, fiber.caller_stack_, fiber.caller_stack_size_);
    setcontext(&fiber.caller_);
}

void Fiber::resume() {
    Fiber* const outer = std::exchange(running, this);
    void* saved = nullptr;
    start_switch(&saved, stack_, stack_size);
    swapcontext(&caller_, &own_);
    finish_switch(saved, nullptr, nullptr);
    running = outer;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Fiber::suspend() {
    void* saved = nullptr;
    start_switch(&saved, caller_stack_, caller_stack_size_);
    swapcontext(&own_, &caller_);
    finish_switch(saved, &caller_stack_, &caller_stack_size_);
}

std::shared_ptr<Fiber> Fiber::current() {
    return running ? running->shared_from_this() : nullptr;
}

} // namespace ksw::testing
