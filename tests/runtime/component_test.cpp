/*
 * Checks that a component frees its children in the right order and gets Loaded once, and that
 * Fire survives handlers that change or re-enter their own event.
 */
#include <orv/runtime/component.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orv {
namespace {

// Writes its name when destroyed; Loaded writes an exclamation mark only if loading is already
// over by then.
class Logged : public TComponent {
public:
    Logged(TComponent* owner, char name, std::string& log) : TComponent(owner), name_(name), log_(log) {}
    ~Logged() override { log_ += name_; }

private:
    void Loaded() override { log_ += IsLoading() ? '?' : '!'; }

    char name_;
    std::string& log_;
};

// b goes early, then c, whose base destructor frees d, and last a. The owner counts two because d
// belongs to c.
TEST(TComponent, FreesWhatItStillOwnsYoungestFirst) {
    std::string log;
    {
        TComponent owner;
        new Logged(&owner, 'a', log);
        auto* early = new Logged(&owner, 'b', log);
        new Logged(new Logged(&owner, 'c', log), 'd', log);
        delete early;
        EXPECT_EQ(owner.Components().size(), 2u);
    }
    EXPECT_EQ(log, "bcda");
}

TEST(TComponent, CallsLoadedOnceWhenLoadingHasEnded) {
    std::string log;
    Logged component(nullptr, 'a', log);
    component.BeginLoading();
    EXPECT_TRUE(component.IsLoading());
    component.EndLoading();
    component.EndLoading();
    EXPECT_EQ(log, "!");
}

TEST(Fire, LetsAHandlerClearItself) {
    TComponent sender;
    TNotifyEvent event;
    int seen = 0;
    // value is read after the event is cleared, so Fire must keep the closure alive until it
    // returns.
    event = [&, value = std::make_shared<int>(7)](TObject&) {
        event = nullptr;
        seen += *value;
    };
    Fire(event, sender);
    Fire(event, sender);
    EXPECT_EQ(seen, 7);
}

TEST(Fire, KeepsTheStateOfAHandlerAlsoWhenItIsEnteredAgain) {
    TComponent sender;
    TNotifyEvent event;
    std::string log;
    // Running a throwaway copy would lose the advance of next and log a twice.
    event = [&, next = 'a'](TObject&) mutable {
        log += next++;
        if (log == "a") Fire(event, sender);
    };
    Fire(event, sender);
    Fire(event, sender);
    EXPECT_EQ(log, "abc");
}

}  // namespace
}  // namespace orv
