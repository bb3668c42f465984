// SPDX-License-Identifier: MIT
#include "io_dialog.h"

#include "colour_button.h"
#include "page_timer.h"
#include "ui_io.h"
#include "vexa36.h"

namespace {

// Bit of the check_SFR word for each input of axis n (0-based here).
constexpr int slowDownBit(int n) {
  // The first 16 bits come in groups of four per axis: for n = 2, slow-down is bit 8, negative
  // limit 9, positive limit 10 and origin 11.
  return 4 * n;
}
constexpr int negativeLimitBit(int n) {
  return 4 * n + 1;
}
constexpr int positiveLimitBit(int n) {
  return 4 * n + 2;
}
constexpr int originBit(int n) {
  return 4 * n + 3;
}
// Follows directly after the four axis groups, which take bits 0 to 15.
constexpr int kAlarmBit = 16;
constexpr int encoderABit(int n) {
  // Encoder bits come in threes after the alarm: n = 0 has A, B and Z at 17, 18 and 19, and n = 3
  // ends at 28, the last bit shown.
  return 17 + 3 * n;
}
constexpr int encoderBBit(int n) {
  return 18 + 3 * n;
}
constexpr int encoderZBit(int n) {
  return 19 + 3 * n;
}

bool bitOf(int word, int bit) {
  // The cast makes the shift fill with zeros even for a negative word. A word of -1 reads as 1 in
  // every bit.
  return ((static_cast<unsigned>(word) >> bit) & 1U) != 0;
}

}  // namespace

// Builds the button tables, then starts polling if the cards are ready. The card counts in
// globalState must be settled before this runs, because the list and the timers are set up only
// here.
CVexaBCIODlg::CVexaBCIODlg(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CVexaBCIODlg>()) {
  ui->setupUi(this);
  const std::array<ColourButton*, kAxesPerCard> origin{ui->org1Button, ui->org2Button,
                                                       ui->org3Button, ui->org4Button};
  const std::array<ColourButton*, kAxesPerCard> slowDown{ui->sd1Button, ui->sd2Button,
                                                         ui->sd3Button, ui->sd4Button};
  const std::array<ColourButton*, kAxesPerCard> positive{ui->elPlus1Button, ui->elPlus2Button,
                                                         ui->elPlus3Button, ui->elPlus4Button};
  const std::array<ColourButton*, kAxesPerCard> negative{ui->elMinus1Button, ui->elMinus2Button,
                                                         ui->elMinus3Button, ui->elMinus4Button};
  const std::array<ColourButton*, kAxesPerCard> encoderA{ui->ea1Button, ui->ea2Button,
                                                         ui->ea3Button, ui->ea4Button};
  const std::array<ColourButton*, kAxesPerCard> encoderB{ui->eb1Button, ui->eb2Button,
                                                         ui->eb3Button, ui->eb4Button};
  const std::array<ColourButton*, kAxesPerCard> encoderZ{ui->ez1Button, ui->ez2Button,
                                                         ui->ez3Button, ui->ez4Button};
  // Together with the alarm this fills each of the 29 entries once: 16 axis bits, 1 alarm bit and
  // 12 encoder bits. The painting loops use the entries without a null check, so a new bit needs a
  // button here too.
  for (int n = 0; n < kAxesPerCard; ++n) {
    dedicatedButtons[slowDownBit(n)] = slowDown[n];
    dedicatedButtons[negativeLimitBit(n)] = negative[n];
    dedicatedButtons[positiveLimitBit(n)] = positive[n];
    dedicatedButtons[originBit(n)] = origin[n];
    dedicatedButtons[encoderABit(n)] = encoderA[n];
    dedicatedButtons[encoderBBit(n)] = encoderB[n];
    dedicatedButtons[encoderZBit(n)] = encoderZ[n];
  }
  dedicatedButtons[kAlarmBit] = ui->alarmButton;
  for (int k = 0; k < kOutputsPerCard; ++k) {
    // The buttons are found by object name, in1Button to in16Button and out1Button to out16Button.
    // The form must keep these names, as findChild returns null for a name it cannot find.
    inputButtons[k] = findChild<ColourButton*>(QStringLiteral("in%1Button").arg(k + 1));
    outputButtons[k] = findChild<ColourButton*>(QStringLiteral("out%1Button").arg(k + 1));
    // k is captured by value, so each button keeps its own number; outputs count from 1.
    connect(outputButtons[k], &QPushButton::clicked, this, [this, k] { OnOutputClicked(k + 1); });
  }
  dedicatedTimer.setObjectName(QStringLiteral("dedicatedTimer"));
  generalTimer.setObjectName(QStringLiteral("generalTimer"));
  connect(&dedicatedTimer, &QTimer::timeout, this, &CVexaBCIODlg::OnDedicatedTimer);
  connect(&generalTimer, &QTimer::timeout, this, &CVexaBCIODlg::OnGeneralTimer);

  // Sets the remembered state of every output to 1 without writing anything to the cards.
  globalState.outputBits.set();
  for (int card = 1; card <= globalState.cardCount; ++card) {
    ui->cardCombo->addItem(QString::number(card));
  }
  if (globalState.cardsReady == 1) {
    ui->cardCombo->setCurrentIndex(globalState.ioCard - 1);
    ShowOutputs();
    // Polling starts only with ready cards, so otherwise the timers never read a card and the
    // buttons keep the idle colour.
    startPageTimer(dedicatedTimer, kDedicatedPeriodMs);
    startPageTimer(generalTimer, kGeneralPeriodMs);
  } else {
    GreyAll();
  }
  // Connected last: filling and selecting the list is not an operator's choice.
  connect(ui->cardCombo, &QComboBox::currentIndexChanged, this, &CVexaBCIODlg::OnCardSelected);
}

CVexaBCIODlg::~CVexaBCIODlg() = default;

void CVexaBCIODlg::paint(ColourButton* button, bool bit) {
  button->setFaceColor(globalState.bitColor[bit ? 1 : 0]);
}

// Paints from the remembered bits and reads nothing from the card. For card 3 the first bit is 2 *
// 16 = 32, so its outputs are bits 32 to 47.
void CVexaBCIODlg::ShowOutputs() {
  const int first = (globalState.ioCard - 1) * kOutputsPerCard;
  for (int n = 0; n < kOutputsPerCard; ++n) {
    paint(outputButtons[n], globalState.outputBits.test(first + n));
  }
}

// Input k + 1 is bit k of the word; kOutputsPerCard serves as the number of general inputs as
// well.
void CVexaBCIODlg::ShowGeneralInputs() {
  for (int k = 0; k < kOutputsPerCard; ++k) {
    paint(inputButtons[k], bitOf(globalState.generalInputs, k));
  }
}

void CVexaBCIODlg::ShowDedicatedInputs() {
  for (int bit = 0; bit < kDedicatedBits; ++bit) {
    paint(dedicatedButtons[bit], bitOf(globalState.dedicatedInputs, bit));
  }
}

void CVexaBCIODlg::GreyAll() {
  for (ColourButton* b : dedicatedButtons) b->setFaceColor(globalState.idleColor);
  for (ColourButton* b : inputButtons) b->setFaceColor(globalState.idleColor);
  for (ColourButton* b : outputButtons) b->setFaceColor(globalState.idleColor);
}

// Reads whichever card ioCard names at this tick, so a newly chosen card's inputs appear at the
// next tick without any work in OnCardSelected.
void CVexaBCIODlg::OnDedicatedTimer() {
  globalState.dedicatedInputs = check_SFR(globalState.ioCard);
  ShowDedicatedInputs();
}

void CVexaBCIODlg::OnGeneralTimer() {
  globalState.generalInputs = checkin_byte(globalState.ioCard);
  ShowGeneralInputs();
}

// Toggles the remembered bit, then shows and sends the new value. Output 3 of card 2 is bit 16 + 2
// = 18; as it starts at 1, the first click sends 0.
void CVexaBCIODlg::OnOutputClicked(int output) {
  if (globalState.cardsReady == 0) return;
  const int bit = (globalState.ioCard - 1) * kOutputsPerCard + (output - 1);
  globalState.outputBits.flip(bit);
  const int value = globalState.outputBits.test(bit) ? 1 : 0;
  paint(outputButtons[output - 1], value == 1);
  outport_bit(globalState.ioCard, output, value);
}

void CVexaBCIODlg::OnCardSelected(int index) {
  // An index of -1, meaning no selection, leaves the current card as it is.
  if (index >= 0 && index < kMaxCards) globalState.ioCard = index + 1;
  // Without ready cards every button stays grey.
  if (globalState.cardsReady == 1) ShowOutputs();
}
