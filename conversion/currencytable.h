// The thirteen currencies: the euro and the twelve it replaced. The index of an entry is its
// position in both currency lists. Each factor is the value of one unit in euro: the double
// nearest to 1 divided by the currency's irrevocable conversion rate.
#pragma once

#include <cstddef>

inline constexpr std::size_t kCurrencyCount = 13;
inline constexpr std::size_t kDemIndex = 2;
inline constexpr std::size_t kEuroIndex = 4;

inline constexpr const char* CurrencyNames[kCurrencyCount] = {
    "ATS (Österreichischer Schilling)",
    "BEF (Belgischer Franc)",
    "DEM (Deutsche Mark)",
    "ESP (Spanische Peseta)",
    "EUR (Euro)",
    "FIM (Fin-Mark)",
    "FRF (Französischer Franc)",
    "GRD (Griechische Drachmen)",
    "IEP (Irisches Pfund)",
    "ITL (Italienische Lira)",
    "LUF (Luxemburgischer Franc)",
    "NLG (Niederländischer Gulden)",
    "PTE (Portugiesischer Escudo)",
};

inline constexpr double EuroFactors[kCurrencyCount] = {
    0.0726728341678597,    // ATS, 13.7603 per euro
    0.02478935247732394,   // BEF, 40.3399
    0.5112918811962185,    // DEM, 1.95583
    0.006010121043837823,  // ESP, 166.386
    1,                     // EUR
    0.16818792646151104,   // FIM, 5.94573
    0.1524490172374104,    // FRF, 6.55957
    0.00293470286133529,   // GRD, 340.75
    1.2697380784291816,    // IEP, 0.787564
    0.0005164568990894864, // ITL, 1936.27
    0.02478935247732394,   // LUF, 40.3399, the same constant as BEF
    0.4537802160901389,    // NLG, 2.20371
    0.00498797897068066,   // PTE, 200.482
};
