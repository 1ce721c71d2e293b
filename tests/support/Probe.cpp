/*
 * Gathers the calls of all probes in one list that lasts for the whole process. Entries from
 * earlier scenes stay in it until a caller clears it through the returned reference.
 */
#include "tests/support/Probe.h"

#include "platform/scene/Object.h"

namespace test {

std::vector<std::string>& Probe::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Probe::Register(engine::ComponentRegistry& registry) {
    registry.Register<Probe>("Probe", engine::FieldList<Probe>()
                                          .Add("label", &Probe::label)
                                          .Add("deactivateInAwake", &Probe::deactivateInAwake));
}

void Probe::Awake() {
    Write("Awake");
    if (deactivateInAwake) object().SetActive(false);
}

std::vector<std::string> JournalWith(const std::string& suffix) {
    std::vector<std::string> found;
    // The size test must come first: with an entry shorter than the suffix, the unsigned
    // subtraction would wrap and compare would throw.
    for (const auto& entry : Probe::Journal())
        if (entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(entry);
    return found;
}

}  // namespace test
