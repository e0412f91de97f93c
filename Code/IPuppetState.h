#pragma once
// What the scene file saves and restores of a puppet item beyond the item
// interface: its record, its pose list and the current variant of each of
// its variant groups, and the face picture it shows (copied into the scene
// folder when the custom puppet's own file has gone). The puppet item
// implements it next to IPuppetScena.
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace Code {

class InfoPuppet;

class IPuppetState {
public:
    struct VarianteCorrente {
        QString nome;  // the group's name, lower case
        int corrente;  // its current variant, from 1
    };

    virtual ~IPuppetState() = default;

    virtual std::shared_ptr<InfoPuppet> infoPuppet() const = 0;

    // The pose list: x, y of every joint, depth-first from the root; empty
    // without a rig.
    virtual std::vector<double> GetPuppetPosition() const = 0;
    // Puts a pose list on the rig. The scene only ever passes finite numbers.
    virtual void SetPuppetPosition(const std::vector<double>& pose) = 0;

    // One entry per variant group, in the puppet's group order.
    virtual std::vector<VarianteCorrente> variantiCorrenti() const = 0;
    // Looks the group up by name without creating it and switches it to
    // `cur`; false (nothing changed) when the puppet has no such group.
    virtual bool setVarianteByName(const QString& name, int cur) = 0;

    // The face picture shown instead of the drawn head; null when none.
    virtual QImage facciaMostrata() const = 0;
};

}  // namespace Code
