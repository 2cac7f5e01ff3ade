namespace tavimo {}
