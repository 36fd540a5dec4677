// The construction mode: the instructor's menu, the configuration files and the editors of the
// markets, the enterprise and the bank. ConfigMenuRun (screens.h) is the entry point.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zemb {

struct Session;

// Windows of the construction mode.
constexpr int16_t WIN_CONSTRUCTION_TITLE = 13;
constexpr int16_t WIN_COMPETITORS = 0, WIN_MARKETS = 2, WIN_YES_NO = 3, WIN_MARKET_NAMES = 16;
constexpr int16_t WIN_CHOOSER = 52;
constexpr int16_t WIN_SHARES = 27, WIN_DYNAMICS = 28;
constexpr int16_t WIN_ECONOMY = 35, WIN_ECONOMY_LOWER = 36;
constexpr int16_t WIN_PRODUCTION_DATA = 29, WIN_PRODUCTION_DERIVED = 30;
constexpr int16_t WIN_CREDIT = 31, WIN_CREDIT_KINDS = 32;
constexpr int16_t WIN_TRANSPORT = 33, WIN_BANK = 34;

// --- the menu (construction.cpp) ---
// One pass of the menu: the item chosen is carried out. "Переход к игре" saves and plays.
void ConfigMenuStep(Session& s);
// The counts of competitors and markets, each asked until it is in range.
void ConfigAskCompetitors(Session& s);
void ConfigAskMarkets(Session& s);
// The player's sales plan of each good in each market in play: production / markets, whole part,
// below 1 made 0.
void ConfigSpreadSalesPlan(Session& s);
void RenameMarkets(Session& s);

// --- configuration files (construction_files.cpp) ---
constexpr int CHOOSER_COLUMNS = 4, CHOOSER_LINES = 10;
constexpr int CHOOSER_CELLS = CHOOSER_COLUMNS * CHOOSER_LINES;  // at most 40 names are listed
// The chooser's cursor cell (column x 10 + line) after a key; other keys leave it.
int ChooserMove(int cell, int key);
// The names matching the configuration mask, at most CHOOSER_CELLS.
std::vector<std::string> ConfigListFiles(Session& s);
// 0 when a file was chosen or there is none, -1 on Esc; chosenPath receives the chosen file's full
// path (empty when none was chosen).
int ConfigChooseFile(Session& s, std::string* chosenPath = nullptr);
// A chosen file that was read becomes the configuration path (when it fits) and both configuration
// names; a refused one changes neither.
void ConfigTakeChosenFile(Session& s, const std::string& path);
// Asks for a new configuration file on the way to play; writes it and "temp.tmp".
void ConfigSaveAs(Session& s);

// --- market editors (construction_markets.cpp) ---
void EditMarketCharacteristics(Session& s);
void EditDemandShares(Session& s);
void EditMoneyShares(Session& s);
void EditDemandDynamics(Session& s);
void EditEconomyParameters(Session& s);

// --- enterprise and bank editors (construction_enterprise.cpp) ---
void EditEnterpriseCharacteristics(Session& s);
void EditProductionData(Session& s);
void EditCreditTerms(Session& s);
void EditTransport(Session& s);
void EditBankRates(Session& s);

}  // namespace zemb
