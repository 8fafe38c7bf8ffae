/*
 * Tests how a scope finds and builds the objects asked of it: lifetimes, the types a registration
 * is exposed under, lookup through parent scopes, injection, named parameters, arguments and
 * circular construction. The tests fill a builder, build a scope and often compare addresses,
 * since which object comes back is the point. A failing Resolve throws ResolveError and logs the
 * same text behind "Container: ", while TryResolve returns null for a type that is not exposed.
 */
#include "TestServices.h"
#include "engine/di/ContainerBuilder.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace DiTest {
namespace {

using Engine::DI::ContainerBuilder;
using Engine::DI::Lifetime;
using Engine::DI::ResolveError;

TEST(ContainerResolve, SingletonIsOnePerScopeAndSharedWithChildren) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifetime::Singleton).AsSelf();
    auto root = builder.Build();
    // Registers nothing of its own, so its lookup goes up to the root and must return the root's
    // object.
    auto child = root->CreateChild();
    // Its own registration hides the root's. No lifetime is given, and the second Resolve below
    // still returns the same object, so one per scope is the default.
    auto own = root->CreateChild([](ContainerBuilder& b) { b.Register<Greeter>().AsSelf(); });

    Greeter& first = root->Resolve<Greeter>();
    EXPECT_EQ(&first, &root->Resolve<Greeter>());
    EXPECT_EQ(&first, &child->Resolve<Greeter>());
    Greeter& childOwn = own->Resolve<Greeter>();
    EXPECT_NE(&first, &childOwn);
    EXPECT_EQ(&childOwn, &own->Resolve<Greeter>());
}

TEST(ContainerResolve, TransientMakesANewObjectEachTime) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifetime::Transient);
    auto scope = builder.Build();
    EXPECT_NE(&scope->Resolve<Greeter>(), &scope->Resolve<Greeter>());
}

// Each row registers Greeter a different way and says which types resolve afterwards.
struct ExposureCase {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*configure)(ContainerBuilder&);
    // This flag and the next two are the expected outcome of TryResolve for Greeter, IGreeter and
    // INamed.
    bool asSelf;
    bool asGreeter;
    bool asNamed;
};

// With no type named, the class is exposed as itself. Once an interface is named, the class is
// reachable only if AsSelf is added: As<INamed>() gives false, false, true, while
// AsImplementedInterfaces().AsSelf() gives true three times.
const ExposureCase kExposureCases[] = {
    {"nothing named means itself", [](ContainerBuilder& b) { b.Register<Greeter>(); }, true, false, false},
    {"AsSelf", [](ContainerBuilder& b) { b.Register<Greeter>().AsSelf(); }, true, false, false},
    {"As one interface", [](ContainerBuilder& b) { b.Register<Greeter>().As<INamed>(); }, false, false, true},
    {"As two", [](ContainerBuilder& b) { b.Register<Greeter>().As<IGreeter, INamed>(); }, false, true, true},
    {"interfaces only", [](ContainerBuilder& b) { b.Register<Greeter>().AsImplementedInterfaces(); }, false,
     true, true},
    {"interfaces and self",
     [](ContainerBuilder& b) { b.Register<Greeter>().AsImplementedInterfaces().AsSelf(); }, true, true, true},
};

TEST(ContainerResolve, RegistersUnderTheNamedTypes) {
    TestSupport::LogCapture log;
    for (const ExposureCase& c : kExposureCases) {
        SCOPED_TRACE(c.name);
        // A fresh builder and scope for each row keep one row's registration from answering the
        // next row's lookups.
        ContainerBuilder builder;
        c.configure(builder);
        auto scope = builder.Build();
        EXPECT_EQ(scope->TryResolve<Greeter>() != nullptr, c.asSelf);
        EXPECT_EQ(scope->TryResolve<IGreeter>() != nullptr, c.asGreeter);
        EXPECT_EQ(scope->TryResolve<INamed>() != nullptr, c.asNamed);
    }
}

TEST(ContainerResolve, InterfacesReachTheSameObject) {
    ContainerBuilder builder;
    builder.Register<Greeter>().AsImplementedInterfaces().AsSelf();
    auto scope = builder.Build();
    Greeter& self = scope->Resolve<Greeter>();
    // Greeter has more than one interface, so a base can sit at another address than the object
    // itself. The cast applies that shift before the comparison.
    EXPECT_EQ(&scope->Resolve<INamed>(), static_cast<INamed*>(&self));
    EXPECT_EQ(scope->Resolve<INamed>().Name(), "greeter");
    EXPECT_EQ(scope->Resolve<IGreeter>().Greet(), "hello");
}

TEST(ContainerResolve, NewestRegistrationOfATypeWins) {
    ContainerBuilder builder;
    builder.Register<Greeter>().As<IGreeter>();
    // Registered second under the same type, so it is the one that answers, and Greet gives
    // "hidden".
    builder.Register<Hidden>().As<IGreeter>();
    auto scope = builder.Build();
    EXPECT_EQ(scope->Resolve<IGreeter>().Greet(), "hidden");
}

TEST(ContainerResolve, ClassRegisteredOnlyUnderInterfacesFailsLoudly) {
    TestSupport::LogCapture log;
    ContainerBuilder builder;
    builder.Register<Hidden>().AsImplementedInterfaces();
    auto scope = builder.Build();
    // The message lists the interfaces that do work; Hidden has just IGreeter. The same text is
    // compared with the exception and with the log.
    const std::string expected = "DiTest::Hidden is registered only as "
                                 "DiTest::IGreeter; resolve it through one of "
                                 "those types.";
    // A try block instead of EXPECT_THROW, because the text is checked as well. FAIL is reached
    // only if Resolve returned normally.
    try {
        scope->Resolve<Hidden>();
        FAIL() << "resolving by class must fail";
    } catch (const ResolveError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Container: " + expected));
    // The same request through TryResolve gives null instead of throwing, and the earlier failure
    // does not harm the registration, which still works through IGreeter.
    EXPECT_EQ(scope->TryResolve<Hidden>(), nullptr);
    EXPECT_EQ(scope->Resolve<IGreeter>().Greet(), "hidden");
}

TEST(ContainerResolve, UnregisteredTypeNamesTheType) {
    TestSupport::LogCapture log;
    auto scope = ContainerBuilder().Build();
    EXPECT_EQ(scope->TryResolve<IGreeter>(), nullptr);
    EXPECT_THROW(scope->Resolve<IGreeter>(), ResolveError);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Container: DiTest::IGreeter is not registered in this scope or its parents."));
}

TEST(ContainerResolve, ConstructsFromTheScopeOrInjectsAfterwards) {
    ContainerBuilder builder;
    builder.Register<Greeter>().As<IGreeter>();
    builder.Register<Host>();
    builder.Register<Guest>();
    auto scope = builder.Build();
    IGreeter& greeter = scope->Resolve<IGreeter>();
    // Host keeps its greeter as a reference, which can only be bound during construction. Guest
    // keeps a pointer that is filled in by injection, so both ways must lead to the same object.
    EXPECT_EQ(&scope->Resolve<Host>().greeter, &greeter);
    Guest& guest = scope->Resolve<Guest>();
    EXPECT_EQ(guest.greeter, &greeter);
    // Returns the object already made and must not inject it again, so the count stays at 1.
    scope->Resolve<Guest>();
    EXPECT_EQ(guest.injections, 1);
}

TEST(ContainerResolve, ParentServicesAreBuiltFromTheParent) {
    // Host lives in the root; the child's own IGreeter must not leak into it.
    ContainerBuilder builder;
    builder.Register<Greeter>().As<IGreeter>();
    builder.Register<Host>();
    auto root = builder.Build();
    auto child = root->CreateChild([](ContainerBuilder& b) { b.Register<Hidden>().As<IGreeter>(); });
    // Host is shared by the root and its children, so what it is built with must not depend on
    // which child asks for it first.
    EXPECT_EQ(child->Resolve<Host>().greeter.Greet(), "hello");
    EXPECT_EQ(child->Resolve<IGreeter>().Greet(), "hidden");
}

TEST(ContainerResolve, InstancesAreSharedOrBorrowed) {
    auto shared = std::make_shared<Greeter>();
    Greeter borrowed;
    // Watches the object without keeping it alive, so it can tell when the last owner has gone.
    std::weak_ptr<Greeter> watch = shared;
    {
        ContainerBuilder builder;
        builder.RegisterInstance(shared).As<IGreeter>(); // a shared_ptr lvalue is shared, not borrowed
        // From here on the registration holds the only owning reference. Had the pointer been
        // borrowed, the object would die on this line and lock() below would give null.
        shared.reset();
        builder.RegisterInstance(borrowed).As<INamed>();
        auto scope = builder.Build();
        EXPECT_EQ(&scope->Resolve<IGreeter>(), static_cast<IGreeter*>(watch.lock().get()));
        EXPECT_EQ(&scope->Resolve<INamed>(), static_cast<INamed*>(&borrowed));
    }
    // Builder and scope ended with the block and released the last reference. The borrowed Greeter
    // is a local variable, which the scope must leave alone.
    EXPECT_TRUE(watch.expired());
}

// Declared ahead because the two classes resolve each other in their constructors, so neither
// construction can ever finish.
class Cyclic;
class CyclicPartner {
public:
    explicit CyclicPartner(Engine::DI::Container& container);
};
class Cyclic {
public:
    explicit Cyclic(Engine::DI::Container& container) { container.Resolve<CyclicPartner>(); }
};
// Defined outside its class so that Cyclic is a complete type by the time it is resolved.
CyclicPartner::CyclicPartner(Engine::DI::Container& container) {
    container.Resolve<Cyclic>();
}

TEST(ContainerResolve, CircularConstructionIsReportedWithItsChain) {
    TestSupport::LogCapture log;
    ContainerBuilder builder;
    builder.Register<Cyclic>();
    builder.Register<CyclicPartner>();
    auto scope = builder.Build();
    // The chain starts with the type asked for and stops where that type turns up again: Cyclic,
    // CyclicPartner, Cyclic.
    const std::string expected =
        "Circular dependency: DiTest::(anonymous namespace)::Cyclic -> "
        "DiTest::(anonymous namespace)::CyclicPartner -> DiTest::(anonymous namespace)::Cyclic";
    try {
        scope->Resolve<Cyclic>();
        FAIL() << "a cycle must fail";
    } catch (const ResolveError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Container: " + expected));
    // The failed attempt leaves nothing half-built behind: the same cycle is found again.
    EXPECT_THROW(scope->Resolve<CyclicPartner>(), ResolveError);
}

class Sound {
public:
    // The parameters are read while the object is being constructed, so the container must have
    // them at hand before it exists. Parameter throws for a missing name or a wrong type, while
    // TryParameter gives null for a missing name.
    explicit Sound(Engine::DI::Container& container)
        : clip(container.Parameter<std::string>("mergeSound")), volume(container.Parameter<int>("volume")),
          missing(container.TryParameter<int>("missing")) {}
    // Declared first and therefore initialized first, so a bad "mergeSound" stops the construction
    // before "volume" is read.
    std::string clip;
    int volume;
    const int* missing;
};

class Mute {
public:
    // Reads the parameter after construction, to show that it is still available when Inject runs.
    void Inject(Engine::DI::Container& container) { clip = container.Parameter<std::string>("mergeSound"); }
    std::string clip;
};

TEST(ContainerResolve, NamedParametersReachConstructorAndInject) {
    ContainerBuilder builder;
    // The literal "pop" is read back as a std::string, and "volume" is set to 3 and then 7, so the
    // later value has to replace the earlier one.
    builder.Register<Sound>()
        .WithParameter("mergeSound", "pop")
        .WithParameter("volume", 3)
        .WithParameter("volume", 7);
    // Uses the same parameter name as Sound with another value; each object must see the value of
    // its own registration.
    builder.Register<Mute>().WithParameter("mergeSound", std::string("click"));
    auto scope = builder.Build();
    const Sound& sound = scope->Resolve<Sound>();
    EXPECT_EQ(sound.clip, "pop");
    EXPECT_EQ(sound.volume, 7);
    EXPECT_EQ(sound.missing, nullptr);
    EXPECT_EQ(scope->Resolve<Mute>().clip, "click");
}

TEST(ContainerResolve, MissingOrMistypedParameterFails) {
    TestSupport::LogCapture log;
    ContainerBuilder builder;
    // The int 5 does not fit the std::string that Sound reads, and "volume" is valid, so the error
    // can only come from "mergeSound".
    builder.Register<Sound>().WithParameter("mergeSound", 5).WithParameter("volume", 1);
    // Gets no parameter at all, and the value set for Sound must not leak over to it.
    builder.Register<Mute>();
    auto scope = builder.Build();
    EXPECT_THROW(scope->Resolve<Sound>(), ResolveError);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Container: Parameter 'mergeSound' of "
                             "DiTest::(anonymous namespace)::Sound holds int, not std::string."));
    EXPECT_THROW(scope->Resolve<Mute>(), ResolveError);
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "Container: Parameter 'mergeSound' is not set for DiTest::(anonymous namespace)::Mute."));
}

TEST(ContainerResolve, ArgumentsSharingATypeLeaveThatTypeOut) {
    auto first = std::make_shared<Greeter>();
    Hidden second;
    Journal journal;
    // Only a temporary pointer holds the parent here, and a parent that ends takes its children
    // with it, so the child has to keep its parent alive.
    auto scope = ContainerBuilder().Build()->CreateChild([&](ContainerBuilder& b) {
        // A type shared by two arguments would be ambiguous, so it is left out, while types that
        // just one argument has remain. Greeter brings Greeter, IGreeter and INamed, and Hidden
        // brings Hidden and IGreeter: IGreeter drops out and INamed still leads to first.
        b.RegisterArguments({Engine::DI::Argument::Of(first), Engine::DI::Argument::Of(second),
                             Engine::DI::Argument::Of(journal)});
    });
    EXPECT_EQ(&scope->Resolve<Greeter>(), first.get());
    EXPECT_EQ(&scope->Resolve<INamed>(), static_cast<INamed*>(first.get()));
    EXPECT_EQ(&scope->Resolve<Hidden>(), &second);
    EXPECT_EQ(&scope->Resolve<Journal>(), &journal);
    EXPECT_EQ(scope->TryResolve<IGreeter>(), nullptr); // both have it

    // A single argument keeps every type it has.
    auto single = scope->CreateChild(
        [&](ContainerBuilder& b) { b.RegisterArgument(Engine::DI::Argument::Of(second)); });
    EXPECT_EQ(&single->Resolve<IGreeter>(), static_cast<IGreeter*>(&second));
}

} // namespace
} // namespace DiTest
