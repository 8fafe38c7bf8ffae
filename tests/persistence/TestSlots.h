#pragma once

#include "persistence/Slot.h"
#include "reactive/ReactiveBase.h"
#include "reactive/ReactiveDictionary.h"
#include "reactive/ReactiveList.h"
#include "reactive/ReactiveValue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PersistenceTest {

enum class Colour { Red = 0, Green = 1, Blue = 2 };

/// A stand-in record with plain members only.
class PlainTestSlot final : public Game::Persistence::SlotBase<PlainTestSlot> {
public:
    static constexpr std::string_view TypeName = "PlainTestSlot";

    int count = 7;
    double ratio = 0.25;
    std::string title = "default";
    std::vector<int> list;
    Colour colour = Colour::Red;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("count", count);
        visit("ratio", ratio);
        visit("title", title);
        visit("list", list);
        visit("colour", colour);
    }
};

/// A second record, so that saves and loads deal with more than one file.
class SecondTestSlot final : public Game::Persistence::SlotBase<SecondTestSlot> {
public:
    static constexpr std::string_view TypeName = "SecondTestSlot";

    std::string note;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("note", note);
    }
};

/// A stand-in record with reactive members.
class ReactiveTestSlot final : public Game::Persistence::SlotBase<ReactiveTestSlot> {
public:
    static constexpr std::string_view TypeName = "ReactiveTestSlot";

    Game::Reactive::ReactiveValue<int> level{1};
    Game::Reactive::ReactiveValue<double> amount{0.5};
    Game::Reactive::ReactiveValue<std::string> label{"none"};
    Game::Reactive::ReactiveValue<Colour> colour{Colour::Green};
    int plainCounter = 0;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("level", level);
        visit("amount", amount);
        visit("label", label);
        visit("colour", colour);
        visit("plainCounter", plainCounter);
    }
};

/// A composite member, observable as a whole, like a board unit's state.
class UnitState final : public Game::Reactive::ReactiveBase<UnitState> {
public:
    UnitState() { WrapReactiveMembers(); }

    Game::Reactive::ReactiveValue<int> level{1};
    Game::Reactive::ReactiveValue<int> cell{0};

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("level", level);
        visit("cell", cell);
    }
};

/// A stand-in record with reactive collections.
class CollectionsTestSlot final : public Game::Persistence::SlotBase<CollectionsTestSlot> {
public:
    static constexpr std::string_view TypeName = "CollectionsTestSlot";
    using Amount = Game::Reactive::ReactiveValue<double>;

    Game::Reactive::ReactiveDictionary<std::string, std::shared_ptr<Amount>> resources;
    Game::Reactive::ReactiveDictionary<Colour, std::shared_ptr<Game::Reactive::ReactiveValue<Colour>>> paints;
    Game::Reactive::ReactiveList<std::shared_ptr<UnitState>> units;
    Game::Reactive::ReactiveList<int> cells;
    std::map<std::string, std::vector<int>> plainMap;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("resources", resources);
        visit("paints", paints);
        visit("units", units);
        visit("cells", cells);
        visit("plainMap", plainMap);
    }
};

// Three records that one game event changes together, like the end of a location: the stars of the run
// are paid into the wallet, the run moves to the next location, the board is cleared. Loading any mix of
// their generations shows: the stars no longer add up, or the locations differ.

class WalletTestSlot final : public Game::Persistence::SlotBase<WalletTestSlot> {
public:
    static constexpr std::string_view TypeName = "WalletTestSlot";

    double stars = 0;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("stars", stars);
    }
};

class RunTestSlot final : public Game::Persistence::SlotBase<RunTestSlot> {
public:
    static constexpr std::string_view TypeName = "RunTestSlot";

    int location = 1;
    Game::Reactive::ReactiveValue<float> starsBuffer{0.0f};

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("location", location);
        visit("starsBuffer", starsBuffer);
    }
};

class BoardTestSlot final : public Game::Persistence::SlotBase<BoardTestSlot> {
public:
    static constexpr std::string_view TypeName = "BoardTestSlot";

    int location = 1;
    std::vector<int> units;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("location", location);
        visit("units", units);
    }
};

} // namespace PersistenceTest
