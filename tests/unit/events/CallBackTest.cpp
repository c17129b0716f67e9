/*
 * Tests CallBack as a value: when two are equal, how their types are named, how handler lists grow
 * and shrink, and what can be bound. Equality carries the rest, because Without finds the handler
 * to take out by comparing, and a handler built anew from the same object and method has to match
 * the earlier one.
 */
#include "game/core/CallBack.h"

#include <gtest/gtest.h>

#include "Recorder.h"

namespace {

// Global because a free function has no object to count in; a test must reset it before counting.
int freeCalls = 0;
void FreeHandler() { ++freeCalls; }
void OtherFreeHandler() {}

// The stored value tells which override ran: a hit of 5 leaves 5 through Base and 10 through
// Derived.
class Base {
public:
    virtual ~Base() = default;
    virtual void Hit(int damage) { last = damage; }
    int last = 0;
};
class Derived : public Base {
public:
    void Hit(int damage) override { last = damage * 2; }
};

TEST(CallBackTest, HandlersAreEqualOnlyWithTheSameObjectAndMethod) {
    std::vector<std::string> log;
    Recorder a("a", log);
    Recorder b("b", log);
    // Kept in a variable so that both sides of its table row are copies of one value. Two lambdas
    // written separately have different types even with the same body, and compare unequal.
    auto lambda = CallBack<>([] {});

    struct Case {
        const char* what;
        CallBack<> left;
        CallBack<> right;
        bool equal;
    };
    const Case cases[] = {
        {"same object, same method", CallBack<>(&a, &Recorder::OnPlain), CallBack<>(&a, &Recorder::OnPlain), true},
        {"other object, same method", CallBack<>(&a, &Recorder::OnPlain), CallBack<>(&b, &Recorder::OnPlain), false},
        {"same object, other method", CallBack<>(&a, &Recorder::OnPlain), CallBack<>(&a, &Recorder::OnOther), false},
        {"const method", CallBack<>(&a, &Recorder::OnConstPlain), CallBack<>(&a, &Recorder::OnConstPlain), true},
        {"same free function", CallBack<>(&FreeHandler), CallBack<>(&FreeHandler), true},
        {"other free function", CallBack<>(&FreeHandler), CallBack<>(&OtherFreeHandler), false},
        {"copy of a lambda value", lambda, lambda, true},
        {"two alike lambdas", CallBack<>([] {}), CallBack<>([] {}), false},
        {"member and free function", CallBack<>(&a, &Recorder::OnPlain), CallBack<>(&FreeHandler), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    }
}

TEST(CallBackTest, TypeNamesListArgumentsWithoutSpaces) {
    EXPECT_EQ(CallBack<>::TypeName(), "CallBack<>");
    // The extra parentheses keep the commas between template arguments from splitting the macro's
    // arguments. The names drop namespaces and pointer stars.
    EXPECT_EQ((CallBack<int, std::string>::TypeName()), "CallBack<int,string>");
    EXPECT_EQ((CallBack<AchieveType, engine::GameObject*, int>::TypeName()), "CallBack<AchieveType,GameObject,int>");
    EXPECT_EQ((CallBack<bool, float, engine::Image*, engine::Sprite*, engine::Transform*>::TypeName()),
              "CallBack<bool,float,Image,Sprite,Transform>");
}

TEST(CallBackTest, AppendingAndRemovingMakeNewValues) {
    std::vector<std::string> log;
    Recorder a("a", log);
    Recorder b("b", log);
    const CallBack<> first(&a, &Recorder::OnPlain);
    const CallBack<> second(&b, &Recorder::OnPlain);

    // The list holds a, b, a. Without takes out the last a and leaves a, b; taking the first would
    // leave b, a. Neither call alters the value it is made on, so first still counts one handler.
    const CallBack<> list = first.Appended(second).Appended(first);
    const CallBack<> shorter = list.Without(first);
    EXPECT_EQ(first.HandlerCount(), 1);
    EXPECT_EQ(list.HandlerCount(), 3);

    list();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
    log.clear();
    shorter();  // the last occurrence went
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // Taking out a handler that is not in the list gives back an equal list, not an error.
    EXPECT_EQ(list.Without(CallBack<>(&a, &Recorder::OnOther)), list);
    EXPECT_TRUE(first.Without(first).Empty());
}

TEST(CallBackTest, BindsInheritedVirtualMethodsAndFreeFunctions) {
    Derived derived;
    const CallBack<int> hit(&derived, &Base::Hit);
    hit(5);
    EXPECT_EQ(derived.last, 10);
    // The same object given as a Base pointer makes an equal handler, so the pointer type used for
    // binding does not matter.
    EXPECT_EQ(hit, CallBack<int>(static_cast<Base*>(&derived), &Base::Hit));

    freeCalls = 0;
    const CallBack function(&FreeHandler);  // argument types taken from the function
    function();
    EXPECT_EQ(freeCalls, 1);
}

TEST(CallBackTest, RefusesMissingObjectOrFunction) {
    Recorder* none = nullptr;
    void (*noFunction)() = nullptr;
    EXPECT_THROW(CallBack<>(none, &Recorder::OnPlain), std::invalid_argument);
    // Braces are needed here: with parentheses the statement would declare a new variable called
    // noFunction and test nothing.
    EXPECT_THROW(CallBack<>{noFunction}, std::invalid_argument);
}

}  // namespace
