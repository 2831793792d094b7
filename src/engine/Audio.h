// engine audio layer: clips, sources, listener, mixer (issue 7).
