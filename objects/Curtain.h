#pragma once
#include "core/objects/SwitchObject.h"

class House;

// The switch beside a house window that moves its curtain; the house decides whether it moves.
class Curtain : public SwitchObject {
public:
    engine::Ref<House> scriptHouse;

    void OnTouchDownHandler() override;
    void OnTouchUpHandler() override {}

protected:
    void Start() override;
};
