#pragma once

#include "engine/core/Event.h"
#include "persistence/Distributor.h"
#include "persistence/ISlotSerializer.h"
#include "persistence/ISlotsFactory.h"
#include "persistence/SecurityBehaviour.h"
#include "persistence/State.h"
#include "persistence/StorageSettings.h"
#include "persistence/VersionMigrator.h"
#include "reactive/ReactiveValue.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Persistence {

/// The persistence root for the whole run: which record classes exist, how records become bytes and
/// where the bytes go. Game code reads live records with Get<T>() and changes them in place; the
/// distributors write the dirty ones back.
class Storage {
public:
    static constexpr const char* ClassName = "Storage";

    /// Chains the registrations of InitBegin(); InitEnd() (or the end of the initializer's scope) starts
    /// the distributors.
    class Initializer {
    public:
        explicit Initializer(Storage& owner) : owner(&owner) {}
        Initializer(const Initializer&) = delete;
        Initializer& operator=(const Initializer&) = delete;
        Initializer(Initializer&& other) noexcept : owner(std::exchange(other.owner, nullptr)) {}
        Initializer& operator=(Initializer&&) = delete;
        ~Initializer();

        /// Registers T as a unique record, created by `creator()` (default: T's default constructor).
        template <class T>
        Initializer& AddSlot() {
            return AddSlot<T>([] { return std::make_unique<T>(); });
        }
        template <class T, class Creator>
        requires std::invocable<Creator&> Initializer& AddSlot(Creator creator) {
            Owner().RegisterUnique(
                T::TypeName,
                [creator = std::move(creator)]() mutable -> std::unique_ptr<Slot> { return creator(); });
            return *this;
        }
        /// Registers T as a named record, created by `creator(name)`.
        template <class T, class Creator>
        requires std::invocable<Creator&, const std::string&> Initializer& AddSlot(Creator creator) {
            Owner().RegisterNamed(
                T::TypeName,
                [creator = std::move(creator)](const std::string& name) mutable -> std::unique_ptr<Slot> {
                    return creator(name);
                });
            return *this;
        }
        Initializer& AddMigrator(std::unique_ptr<VersionMigrator> migrator);
        Initializer& AddDistributor(std::unique_ptr<Distributor> distributor);
        void InitEnd();

    private:
        Storage& Owner();

        Storage* owner;
    };

    /// Enables the storage with its designer-set values.
    explicit Storage(const StorageSettings& settings = {});
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    /// Throws std::logic_error "Storage is initialized already" once initialized.
    Initializer InitBegin();

    bool IsInitialized() const { return isInitialized.Value(); }
    /// Raised with true when the first state is adopted.
    Engine::Event<bool>& OnInitialized() { return isInitialized.OnChanged(); }
    bool UseSecureSerialization() const { return HasReleaseBit(security); }
    int Version() const { return version; }

    State* GetState() const { return adoptedState; }
    const std::vector<State*>& States() const { return states; }
    const std::vector<std::unique_ptr<Distributor>>& Distributors() const { return distributors; }
    ISlotsFactory& SlotsFactory() const { return *slotsFactory; }
    ISlotSerializer& SlotSerializer() const { return *slotSerializer; }

    /// The record of class T (and, for a named record, that name) from the first state; nullptr while no
    /// state exists.
    template <class T>
    T* Get(std::string_view name = {}) const {
        return states.empty() ? nullptr : states.front()->Get<T>(name);
    }

    /// Writes every dirty record of every adopted state now, before returning (used when the game quits).
    void SaveAllNow();
    /// The names of the adopted state's records that hold changes their distributor has not written
    /// (after a failed save: a full disk, a read-only folder).
    std::vector<std::string> UnsavedRecords() const;

    /// The last error a distributor raised; None before the first.
    Distributor::Error LastError() const { return lastError; }

    Engine::Event<Distributor::Error> OnError;
    Engine::Event<const std::vector<State*>&> OnStatesChanged;

private:
    void RegisterUnique(std::string_view typeName, ISlotsFactory::UniqueCreator creator);
    void RegisterNamed(std::string_view typeName, ISlotsFactory::NamedCreator creator);
    void InitEnd();
    void AddState(State& state);
    void Log(Engine::LogType type, std::string_view message) const;

    int version = 0;
    std::string securityKey; ///< Secret: never logged or shown.
    SecurityBehaviour security = SecurityBehaviour::Never;
    Reactive::ReactiveValue<bool> isInitialized;
    bool initEnded = false;
    std::vector<State*> states;
    std::vector<std::unique_ptr<Distributor>> distributors;
    std::map<int, std::unique_ptr<VersionMigrator>> migrators;
    std::unique_ptr<ISlotsFactory> slotsFactory;
    std::unique_ptr<ISlotSerializer> slotSerializer;
    State* adoptedState = nullptr;
    Distributor::Error lastError = Distributor::Error::None;
};

} // namespace Game::Persistence
