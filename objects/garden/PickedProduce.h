#pragma once

class MovableObject;

// Takes picked fruit or a vegetable out of the world for the craft store's eviction: out of its
// basket when carried, out of its location's registry. The store then takes it out of its list
// and returns it to its pool.
void TakeProduceOutOfWorld(MovableObject& produce);
