/*
 * Keeps books on the currencies by listening to the resource controller. The constructor takes the
 * opening amounts and then subscribes; each change event is booked as granted or spent and updates
 * the current amount, which the print methods write out. The handler holds a pointer to this
 * object, so the destructor must remove it.
 */
#include "game/Autoplay/AutoplayLedger.h"

#include <vector>

#include "game/Skills/Currency/ResourceController.h"

using Velto::Velto_Runeclash::Skills::TypeResource;

AutoplayLedger::AutoplayLedger(Velto::Velto_Runeclash::Skills::ResourceController& resources)
    : _resources(resources) {
    for (int i = 0; i < kCount; ++i) {
        _accounts[i].start = _accounts[i].now = _resources.Get(static_cast<TypeResource>(i));
    }
    _handler =
        _resources.ResChangedEvent().Add([this](int amount, TypeResource type) { OnChanged(amount, type); });
}

AutoplayLedger::~AutoplayLedger() {
    _resources.ResChangedEvent().Remove(_handler);
}

void AutoplayLedger::OnChanged(int amount, TypeResource type) {
    const int index = static_cast<int>(type);
    // A type outside the six accounts is ignored, which keeps the array access in range.
    if (index < 0 || index >= kCount) {
        return;
    }
    Account& account = _accounts[index];
    // The value the game passed is the newest of the currency's history (pushed before the event).
    const std::vector<int> last = _resources.GetLastAddedValue(type, 1);
    // With no history the change is worked out from the amounts: from 80 to 50 gives -30, booked
    // as 30 spent. This needs the old amount, so it is overwritten only afterwards.
    const long long value = last.empty() ? amount - account.now : last.front();
    (value >= 0 ? account.granted : account.spent) += value >= 0 ? value : -value;
    account.now = amount;
}

const char* AutoplayLedger::Name(TypeResource type) {
    switch (type) {
        case TypeResource::Rubin:
            return "Gems";
        case TypeResource::Gold:
            return "Gold";
        case TypeResource::Blue:
            return "Blue";
        case TypeResource::Green:
            return "Green";
        case TypeResource::Purple:
            return "Purple";
        case TypeResource::Yellow:
            return "Yellow";
    }
    return "?";
}

void AutoplayLedger::PrintAmounts(std::ostream& out) const {
    for (int i = 0; i < kCount; ++i) {
        out << (i > 0 ? " " : "") << Name(static_cast<TypeResource>(i)) << " " << _accounts[i].now;
    }
}

void AutoplayLedger::PrintLines(std::ostream& out) const {
    for (int i = 0; i < kCount; ++i) {
        const Account& a = _accounts[i];
        out << "ledger " << Name(static_cast<TypeResource>(i)) << " start " << a.start << " granted "
            << a.granted << " spent " << a.spent << " now " << a.now << "\n";
    }
}
