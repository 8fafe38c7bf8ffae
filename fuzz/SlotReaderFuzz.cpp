// The slot reader: the bytes of a record file (either form, told apart by the first byte) are decoded, their
// digest checked, and read into each of the game's records, whose after-load check then runs. Properties:
// nothing crashes or is undefined; a record that was read and checked is written in a form that reads back.
// Built with TW_FUZZ_SECURE_FORM the input is the plaintext BSON of a secure file, enciphered here first, so
// the fuzzer reaches the BSON reader and the padding check behind the cipher.

#include "FuzzSupport.h"
#include "app/BalanceContent.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/BattleWavesInfo.h"
#include "battle/BattleSlot.h"
#include "battle/BattleSlotCheck.h"
#include "economy/EconomySlot.h"
#include "economy/EconomySlotCheck.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "economy/Upgrades.h"
#include "merge/MergeSlot.h"
#include "merge/MergeSlotCheck.h"
#include "persistence/CipherKeyDerivation.h"
#include "persistence/JsonSlotSerializer.h"
#include "persistence/SlotCipher.h"
#include "persistence/SlotDigest.h"
#include "persistence/StorageSettings.h"
#include "progress/ProgressSlot.h"
#include "progress/ProgressSlotCheck.h"
#include "tutorial/TutorialSlot.h"
#include "tutorial/TutorialSlotCheck.h"

#include <memory>

namespace {

using namespace Game;

const Balance::BalanceContainer& Tables() {
    static const std::shared_ptr<Balance::BalanceContainer> tables = [] {
        Balance::ContentProblems ignored;
        return App::BalanceContent::Load(Fuzz::ContentRoot(), ignored);
    }();
    return *tables;
}

/// The shipped key, so that the saves the game writes are seeds of this target.
const std::string& Key() {
    static const std::string key =
        Persistence::StorageSettings::Load(Fuzz::ContentRoot() / Persistence::StorageSettings::DefaultFile)
            .securityKey;
    return key;
}

Persistence::JsonSlotSerializer& Serializer() {
    static Persistence::JsonSlotSerializer serializer(Key());
    return serializer;
}

template <class Record, class Check>
void ReadInto(const nlohmann::json& document, Check check) {
    Record record;
    record.SetName(std::string(Record::TypeName));
    try {
        record.ReadDocument(document);
    } catch (const std::exception&) {
        return; // refused: the file would give way to its backup
    }
    record.AfterLoad();
    check(record);
    for (const bool secure : {false, true}) {
        std::string bytes;
        if (!Serializer().Serialize(record, bytes, secure)) {
            continue; // a text that is no UTF-8 cannot be written; the good file stays
        }
        Record again;
        try {
            Serializer().Deserialize(bytes, again, true);
        } catch (const std::exception& error) {
            Fuzz::Finding(std::string("a checked ") + std::string(Record::TypeName) +
                          " was written in a form that does not read back: " + error.what());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    std::string bytes(Fuzz::Bytes(data, size));
#ifdef TW_FUZZ_SECURE_FORM
    static const Persistence::SlotCipher cipher(Persistence::CipherKeyDerivation::DeriveKey(Key()));
    bytes = std::string(1, static_cast<char>(Persistence::JsonSlotSerializer::signatureEncryptedBson)) +
            cipher.Encrypt(bytes);
#endif
    nlohmann::json document;
    try {
        document = Serializer().Decode(bytes);
        if (Persistence::SlotDigest::Verify(document) == Persistence::SlotDigest::Check::Mismatch) {
            return 0; // damaged: the loader takes another copy
        }
    } catch (const std::exception&) {
        return 0;
    }
    const Balance::BalanceContainer& tables = Tables();
    int location = 1;
    ReadInto<Progress::ProgressSlot>(document, [&](Progress::ProgressSlot& progress) {
        Progress::ProgressSlotCheck::Run(progress, tables.Get<Balance::BattleWavesInfo>());
        location = progress.CurrentLocation;
    });
    ReadInto<Economy::EconomySlot>(
        document, [](Economy::EconomySlot& economy) { Economy::EconomySlotCheck::Run(economy); });
    ReadInto<Battle::BattleSlot>(document, [&](Battle::BattleSlot& battle) {
        Battle::BattleSlotCheck::Run(battle, location, tables.Get<Economy::UnitStatUpgradesInfo>(),
                                     tables.Get<Balance::BattleUnitsSpawnCountInfo>());
    });
    ReadInto<Merge::MergeSlot>(document, [&](Merge::MergeSlot& board) {
        Merge::MergeSlotCheck::Run(board, tables.Get<Balance::BattleEntitiesInfo>());
    });
    ReadInto<Tutorial::TutorialSlot>(
        document, [](Tutorial::TutorialSlot& tutorial) { Tutorial::TutorialSlotCheck::Run(tutorial); });
    ReadInto<Economy::GlobalUpgradesSlot>(document, [&](Economy::GlobalUpgradesSlot& upgrades) {
        Economy::EconomySlotCheck::Run(upgrades, tables.Get<Economy::Upgrades>());
    });
    return 0;
}
