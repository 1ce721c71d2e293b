#pragma once
#include "core/objects/MovableObject.h"
#include "platform/core/Ref.h"

class BasketCarrier;

// A crafted bowl: a prop that carries a basket of its own.
class Bowl : public MovableObject {
public:
    engine::Ref<BasketCarrier> carrier;

    static engine::FieldList<Bowl> Fields();

    void Initialize() override;
};
