/*
 * Sets up the record factory and serializer, collects migrators and distributors through the
 * Initializer, then gives each started distributor a state of its own. Loaded states come back
 * through OnStateLoaded into AddState, which adopts the first one whose distributor is primary.
 * Unique types have to be registered before InitEnd, because a State creates its default records
 * while it is being constructed.
 */
#include "persistence/Storage.h"

#include "engine/platform/PlatformLog.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/Slot.h"
#include "persistence/SlotsFactory.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Game::Persistence {

// An initializer that goes out of scope without an explicit InitEnd still finishes the
// initialization here.
Storage::Initializer::~Initializer() {
    if (owner != nullptr) {
        InitEnd();
    }
}

Storage& Storage::Initializer::Owner() {
    if (owner == nullptr) {
        throw std::logic_error("Storage initializer is used after InitEnd");
    }
    return *owner;
}

Storage::Initializer& Storage::Initializer::AddMigrator(std::unique_ptr<VersionMigrator> migrator) {
    Storage& storage = Owner();
    // Read before the emplace, which moves the migrator away; the error message needs the number
    // as well.
    const int from = migrator->FromVersion();
    if (!storage.migrators.emplace(from, std::move(migrator)).second) {
        throw std::invalid_argument(fmt::format("A migrator from version {0} is registered already", from));
    }
    return *this;
}

Storage::Initializer& Storage::Initializer::AddDistributor(std::unique_ptr<Distributor> distributor) {
    Owner().distributors.push_back(std::move(distributor));
    return *this;
}

void Storage::Initializer::InitEnd() {
    // Clears owner before the storage starts its work, so the destructor does not end the
    // initialization a second time and later calls through Owner() throw.
    std::exchange(owner, nullptr)->InitEnd();
}

Storage::Storage(const StorageSettings& settings)
    : version(settings.version), securityKey(settings.securityKey), security(settings.security),
      slotsFactory(std::make_unique<Persistence::SlotsFactory>(version)),
      slotSerializer(std::make_unique<JsonSlotSerializer>(securityKey)) {
    slotSerializer->SetPreferSecure(UseSecureSerialization());
}

Storage::~Storage() {
    // The distributors' loops go first: their states point at the factory and the serializer.
    distributors.clear();
}

Storage::Initializer Storage::InitBegin() {
    if (IsInitialized() || initEnded) {
        throw std::logic_error("Storage is initialized already");
    }
    return Initializer(*this);
}

void Storage::RegisterUnique(std::string_view typeName, ISlotsFactory::UniqueCreator creator) {
    Log(Engine::LogType::Log, fmt::format("Registering unique slot: {0}", typeName));
    slotsFactory->Register(typeName, std::move(creator));
}

void Storage::RegisterNamed(std::string_view typeName, ISlotsFactory::NamedCreator creator) {
    Log(Engine::LogType::Log, fmt::format("Registering named slot: {0}", typeName));
    slotsFactory->Register(typeName, std::move(creator));
}

void Storage::InitEnd() {
    if (initEnded) {
        Log(Engine::LogType::Error, "Storage is initialized already");
        return;
    }
    // Set before the distributors start, so a repeated call is turned away even if it comes from a
    // callback during the loop.
    initEnded = true;
    std::string message = "Progress distributing is started for:";
    for (std::size_t i = 0; i < distributors.size(); ++i) {
        Distributor& distributor = *distributors[i];
        // Each distributor tracks unsaved changes in its own dirty bit, numbered by its position.
        // If records had 4 bits, distributors 0 to 3 would start and number 4 would be logged and
        // skipped.
        if (i >= static_cast<std::size_t>(Slot::DirtyBitCount)) {
            Log(Engine::LogType::Error,
                fmt::format("Distributor {0} is not started: records have {1} dirty bits", i,
                            Slot::DirtyBitCount));
            continue;
        }
        distributor.DirtyBitIndex = static_cast<int>(i);
        distributor.SetState(std::make_unique<State>(*slotsFactory, *slotSerializer, &distributor), false);
        // Both callbacks are in place before Start, so a state or an error reported from then on
        // reaches the storage.
        distributor.OnStateLoaded = [this](State& state) { AddState(state); };
        distributor.OnErrorOccurred = [this](Distributor::Error error) {
            // Stored before the event is raised, so a listener that asks for the last error gets
            // this one.
            lastError = error;
            OnError.Invoke(error);
        };
        distributor.Start();
        message += distributor.IsPrimary() ? " Primary" : " Secondary";
    }
    Log(Engine::LogType::Log, message);
}

void Storage::AddState(State& state) {
    // Every reported state is listed, adopted or not; listeners of OnStatesChanged receive the
    // whole list.
    states.push_back(&state);
    Distributor* source = state.Source();
    if (adoptedState == nullptr && source != nullptr && source->IsPrimary()) {
        adoptedState = &state;
        // Code that reacts to isInitialized finds the state already adopted and its distributor
        // writable, because the flag is raised last.
        source->SetWritable(true);
        isInitialized.SetValue(true);
    } else {
        Log(Engine::LogType::Error, "Multiple states resolution is not implemented");
    }
    OnStatesChanged.Invoke(states);
}

void Storage::SaveAllNow() {
    for (const auto& distributor : distributors) {
        distributor->Save(true);
    }
}

std::vector<std::string> Storage::UnsavedRecords() const {
    std::vector<std::string> names;
    if (adoptedState == nullptr || adoptedState->Source() == nullptr) {
        return names;
    }
    // Only the adopted state's distributor counts: a record still dirty for another distributor's
    // bit is not listed. Before a state is adopted the list is empty, which therefore does not
    // prove that everything was saved.
    const int bit = adoptedState->Source()->DirtyBitIndex;
    for (const auto& [name, slot] : *adoptedState) {
        if (slot->IsDirty(bit)) {
            names.push_back(name);
        }
    }
    return names;
}

void Storage::Log(Engine::LogType type, std::string_view message) const {
    Engine::PlatformLog::ClassMessage(type, ClassName, message);
}

} // namespace Game::Persistence
