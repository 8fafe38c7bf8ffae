// One table parser, chosen by TW_FUZZ_TABLE (a table type of content/settings/tables.json): the input is
// the text of its file. It is read as the shipped file is (problems noted with file, row and column) and as
// a download is (problems dropped). Properties: nothing crashes or is undefined, and no problem's text
// grows with the input (cell text is quoted cut short).

#include "FuzzSupport.h"
#include "app/BalanceContent.h"
#include "balance/RemoteData.h"
#include "localization/LocalizationContent.h"
#include "localization/LocalizationTable.h"

#include <memory>

namespace {

std::shared_ptr<Game::Balance::DataAsset> CreateTable() {
    const std::string type = TW_FUZZ_TABLE;
    if (type == Game::Localization::LocalizationContent::TableType) {
        auto table = std::make_shared<Game::Localization::LocalizationTable>("general");
        table->newLineTokens = {Game::Localization::LocalizationContent::NewLineToken};
        return table;
    }
    return Game::App::BalanceContent::CreateTable(type);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Bytes(data, size);
    for (const bool shipped : {true, false}) {
        const std::shared_ptr<Game::Balance::DataAsset> table = CreateTable();
        auto* remote = dynamic_cast<Game::Balance::RemoteData*>(table.get());
        if (remote == nullptr) {
            Fuzz::Finding(std::string("no table type ") + TW_FUZZ_TABLE);
        }
        Game::Balance::ContentProblems problems;
        try {
            remote->LoadStoredRows(text, "fuzz.tsv", shipped ? &problems : nullptr);
        } catch (const std::exception&) {
            // The loader reports a table that cannot be parsed at all; it starts empty.
        }
        for (const Game::Balance::ContentProblem& problem : problems) {
            Fuzz::CheckMessageLength(Game::Balance::ToString(problem));
        }
    }
    return 0;
}
