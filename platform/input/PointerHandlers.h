#pragma once
#include <array>

#include "platform/input/PointerEventData.h"

namespace engine {

// The kinds of finger event, in the order a finger may meet them.
enum class PointerEvent { Down, Up, Click, BeginDrag, Drag, EndDrag };
inline constexpr std::array kAllPointerEvents{PointerEvent::Down,      PointerEvent::Up,   PointerEvent::Click,
                                              PointerEvent::BeginDrag, PointerEvent::Drag, PointerEvent::EndDrag};

// Components take finger events by deriving from these next to Component.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A release without a drag.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
