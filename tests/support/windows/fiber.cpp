// Fibers on POSIX contexts, with the address sanitizer told of every switch.
#include "support/windows/fiber.h"

#include <sys/mman.h>

#include <new>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace ksw::testing {
namespace {

constexpr std::size_t stack_size = 4 << 20;
// A context's entry point takes no pointer, so it has to find its fiber here.
thread_local Fiber* running = nullptr;

#ifdef __SANITIZE_ADDRESS__
constexpr auto start_switch = __sanitizer_start_switch_fiber;
constexpr auto finish_switch = __sanitizer_finish_switch_fiber;
#else
void start_switch(void**, const void*, std::size_t) {}
void finish_switch(void*, const void**, std::size_t*) {}
#endif

} // namespace

Fiber::Fiber(std::function<void()> work)
    : work_(std::move(work)), stack_(mmap(nullptr, stack_size, PROT_READ | PROT_WRITE,
                                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0)) {
    if (stack_ == MAP_FAILED)
        throw std::bad_alloc();
    getcontext(&own_);
    own_.uc_stack.ss_sp = stack_;
    own_.uc_stack.ss_size = stack_size;
    makecontext(&own_, start, 0);
}

Fiber::~Fiber() {
    munmap(stack_, stack_size);
}

void Fiber::start() {
    Fiber& fiber = *running;
    finish_switch(nullptr, &fiber.caller_stack_, &fiber.caller_stack_size_);
    try {
        fiber.work_();
    } catch (...) {
        fiber.failure_ = std::current_exception();
    }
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
